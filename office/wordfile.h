#pragma once

#include <QString>

namespace office {

/// What a file's content says of it, whatever its name.
enum class WordContent {
    Word,      ///< in one of the forms Word opens as a document
    NotWord,   ///< readable, and in none of them: text, a picture, another program's package, random bytes
    Undecided, ///< not readable, or a zip that cannot be read as a package (cut short, damaged): whoever
               ///< opens it says why
};

/// Tells a Word document by its content: a compound file (Word 97-2003, Word 6 and 95), an Open
/// XML package whose main part is a WordprocessingML document or template (.docx, .docm, .dotx),
/// RTF, or markup that names Word (Word's XML, flat XML package, web page, MHT).
WordContent WordContentOf(const QString &path);

} // namespace office
