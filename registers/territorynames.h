#pragma once

#include <QString>
#include <cstdint>

namespace registers {

/// The territory as the documents of one run name it.
struct DocumentTerritory {
    QString RegionName;   ///< as listed: "Київська область", "м. Київ"
    QString DistrictName; ///< as listed: "Києво-Святошинський район", "м Біла Церква"; empty for Kyiv as a whole
    QString CentreName;   ///< the district, or a city's council ("Білоцерківська міська")
    QString CouncilName;  ///< "Софіївсько-Борщагівська сільська"
};

/// The territory names of reference::state() as the documents print them: a region, district or
/// council name that is empty or blanks only reads "Невизначена область", "Невизначений район" or
/// "Невизначена рада", except the district of Kyiv or Sevastopol as a whole, which has none. The
/// program's names are not changed, so what a document made later reads is what the file or the
/// territory dialog gave.
DocumentTerritory TerritoryOfDocuments();

/// The region in the genitive: its first word less the last letter, followed by "ої" ("Київська
/// область" gives "Київської").
QString RegionGenitive(const QString &regionName);

/// The district in the genitive: its first word without the last two letters followed by "ого"
/// ("Києво-Святошинський район" gives "Києво-Святошинського"); the whole name, unchanged, when
/// that word has three characters or fewer ("м Біла Церква"). Leading blanks are passed over.
QString DistrictGenitive(const QString &districtName);

/// The first word of the district name; the whole name when that word has three characters or
/// fewer. Leading blanks are passed over.
QString DistrictWord(const QString &districtName);

/// The district genitive with its ending "ого" replaced by `ending` ("ий" gives the nominative,
/// "а" the feminine, "ої" the feminine genitive). A genitive that does not end in "ого" is the
/// district name kept whole because its first word is too short to decline, and is returned as it is.
QString DistrictWithEnding(const QString &districtGen, const QString &ending);

/// True for a city of regional importance, which the territory dialog lists as "м Біла Церква",
/// whose centre names it by the city council's adjective ("Білоцерківська міська"), and for Kyiv or
/// Sevastopol as a whole (reference::IsWholeSpecialStatusCity), whose centre is its council: its
/// documents name the city's own land office and administration. A city whose centre gives no such
/// adjective is named as a district.
bool IsCityOfRegionalImportance(const DocumentTerritory &t);

/// The ways a document names the district, or the city of regional importance, and its bodies.
enum class PlaceRole : uint8_t {
    District,       ///< "Києво-Святошинського" " району"; "м. Біла Церква", "м. Київ" and no word after it
    Unit,           ///< the kind of unit alone: " району"; " міста"
    Office,         ///< the land office: "Києво-Святошинський" " районний"; "Білоцерківський" " міський"
    OfficeGenitive, ///< "Києво-Святошинського" " районного"; "Білоцерківського" " міського"
    OfficeDative,   ///< "Києво-Святошинському" " районному"; "Білоцерківському" " міському"
    /// "Києво-Святошинська" " районна державна адміністрація"; "Білоцерківська" " міськдержадміністрація";
    /// "Київська" " міська державна адміністрація"
    Administration,
    /// "Києво-Святошинської" " районної державної адміністрації"; "Білоцерківської"
    /// " міськдержадміністрації"; "Київської" " міської державної адміністрації"
    AdministrationGenitive,
    Region ///< after the district or city: RegionWords; nothing for Kyiv as a whole, which District names
};

/// A name and the words of its kind that follow it.
struct PlaceWords {
    QString name; ///< the district's or city's own word; empty for PlaceRole::Unit
    QString kind; ///< the words of its kind with their leading blank; empty after a city's name
};

/// The region as the documents name it after a district or a city, with the word of its kind:
/// "Київської" " області"; "Автономної Республіки Крим", "м. Києва" and "м. Севастополя" with no
/// word after them. A region of another name gives RegionGenitive and " області".
PlaceWords RegionWords(const QString &regionName);

/// The district or city of `t` named in `role`. A district's names are made from its genitive
/// (DistrictGenitive, and DistrictWithEnding of it), a city's from its adjective
/// (IsCityOfRegionalImportance); Kyiv or Sevastopol as a whole is named "м. Київ", and its
/// administration is the city state administration.
PlaceWords PlaceWordsOf(const DocumentTerritory &t, PlaceRole role);

/// The words by which the documents name a council's head and the council itself, told by the
/// council's status word, the word after its name ("Петрівська сільська", "Чабанівська селищна",
/// "Білоцерківська міська", "Києво-Святошинська районна"); letter case does not matter.
struct CouncilWords {
    QString head; ///< "Сільський голова", "Селищний голова", "Міський голова", "Голова районної ради"; "Голова ради" for a council of no known kind
    QString kind; ///< the kind in the genitive with its leading blank, before "ради": " сільської", " селищної", " міської", " районної"; empty for a council of no known kind
    /// the kind of the place where the council sits, before its name: "с.", "смт", "м."; "с." for a
    /// district's council or one of no known kind
    QString place;
};
CouncilWords CouncilWordsOf(const QString &councilName);

/// CouncilWordsOf(councilName) as the documents of territory t print them: a district's council
/// within a city (Дніпро's "Амур-Нижньодніпровська районна", IsCityOfRegionalImportance) sits in
/// the city, "м.", where a district's council of the countryside keeps "с.".
CouncilWords CouncilWordsOf(const QString &councilName, const DocumentTerritory &t);

/// The land office and the district as the transmittal note names them, each with the word that
/// follows it: "Києво-Святошинський" " районний" (відділ земельних ресурсів) and
/// "Києво-Святошинського" " району" (DistrictWord and DistrictGenitive). A city of regional
/// importance, which the territory dialog lists as "м Біла Церква", has a city's land office named
/// by the city's adjective, the first word of its centre (its council's name: "Білоцерківська
/// міська" gives "Білоцерківський" " міський"), and is named "м. Біла Церква" with no word after
/// it; Kyiv or Sevastopol as a whole likewise ("Київський" " міський", "м. Київ"). A city whose
/// centre gives no adjective keeps the district's texts.
struct NoteDistrict {
    QString office, officeKind;     ///< the land office's adjective and its kind word, nominative
    QString district, districtKind; ///< the district in the genitive and " району", or the city
};
NoteDistrict NoteDistrictOf(const DocumentTerritory &t);

} // namespace registers
