#pragma once

#include "office/wordapp.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <ostream>

// Failure messages show texts as text, not as arrays of UTF-16 units.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace printtesting {

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

/// A Word document named `name` in `folder`, as the batch print tells one by its content: a .docx
/// saved from a template of the build, or for a .doc a Word 97-2003 compound file's beginning.
inline void writeWordFile(const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name);
    if (name.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive)) {
        writeBytes(path, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(504, '\0'));
        return;
    }
    office::WordApp word;
    office::Document &doc =
        word.Documents_Add(QDir(testsupport::programDir()).filePath(QStringLiteral("Dots/katalog.dotx")));
    doc.SaveAs(path);
    doc.Close();
}

/// Bytes of no document: what a damaged disk or a wrong copy leaves under a document's name.
inline QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator random(20240611);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

} // namespace printtesting
