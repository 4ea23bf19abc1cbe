#include "registers/territorynames.h"

#include "common/text.h"
#include "reference/state.h"
#include "reference/territory.h"

#include <optional>

namespace registers {

namespace {

void DefaultWhenBlank(QString &name, const QString &fallback)
{
    if (name.trimmed().isEmpty())
        name = fallback;
}

/// The first word before a blank, leading blanks skipped.
QString FirstWord(const QString &text)
{
    for (const QString &w : zova::SplitWords(text))
        if (!w.isEmpty())
            return w;
    return QString();
}

bool WholeCity(const DocumentTerritory &t)
{
    return reference::IsWholeSpecialStatusCity(t.RegionName, t.DistrictName);
}

/// The stem of a city's adjective, "Білоцерківськ" of the centre "Білоцерківська міська": a city of
/// regional importance, or Kyiv or Sevastopol as a whole ("Київська міська"); nothing for a
/// district or a city whose centre gives no adjective.
std::optional<QString> CityStem(const DocumentTerritory &t)
{
    const QString adjective = FirstWord(t.CentreName);
    const bool city = reference::IsRegionalCity(t.DistrictName.trimmed()) || WholeCity(t);
    if (city && adjective.size() > 1 && adjective.endsWith(QChar(0x0430)))
        return adjective.chopped(1);
    return std::nullopt;
}

} // namespace

DocumentTerritory TerritoryOfDocuments()
{
    const reference::State &s = reference::state();
    DocumentTerritory t{s.RegionName, s.DistrictName, s.CentreName, s.CouncilName};
    DefaultWhenBlank(t.RegionName, QStringLiteral("Невизначена область"));
    // Kyiv or Sevastopol as a whole is a city without a district, not a district unknown.
    if (!WholeCity(t))
        DefaultWhenBlank(t.DistrictName, QStringLiteral("Невизначений район"));
    DefaultWhenBlank(t.CouncilName, QStringLiteral("Невизначена рада"));
    return t;
}

QString RegionGenitive(const QString &regionName)
{
    return zova::DropLastChar(FirstWord(regionName)) + QStringLiteral("ої");
}

PlaceWords RegionWords(const QString &regionName)
{
    // The regions that are no oblast: the autonomous republic and the cities with special status.
    static const struct {
        QString name, genitive;
    } others[] = {
        {QStringLiteral("Автономна Республіка Крим"), QStringLiteral("Автономної Республіки Крим")},
        {QStringLiteral("м. Київ"), QStringLiteral("м. Києва")},
        {QStringLiteral("м. Севастополь"), QStringLiteral("м. Севастополя")},
    };
    const QString name = regionName.simplified();
    for (const auto &other : others)
        if (name.compare(other.name, Qt::CaseInsensitive) == 0)
            return {other.genitive, QString()};
    // A city with special status of another name stands as it is, its "м." never cut to "мої".
    if (reference::IsSpecialStatusCity(name))
        return {name, QString()};
    return {RegionGenitive(regionName), QStringLiteral(" області")};
}

QString DistrictGenitive(const QString &districtName)
{
    const QString word = FirstWord(districtName);
    if (word.size() <= 3)
        return districtName;
    return word.chopped(2) + QStringLiteral("ого");
}

QString DistrictWord(const QString &districtName)
{
    const QString word = FirstWord(districtName);
    return word.size() <= 3 ? districtName : word;
}

QString DistrictWithEnding(const QString &districtGen, const QString &ending)
{
    const QString genitive = QStringLiteral("ого");
    if (!districtGen.endsWith(genitive))
        return districtGen;
    return districtGen.left(districtGen.size() - genitive.size()) + ending;
}

bool IsCityOfRegionalImportance(const DocumentTerritory &t)
{
    return CityStem(t).has_value();
}

PlaceWords PlaceWordsOf(const DocumentTerritory &t, PlaceRole role)
{
    const bool wholeCity = WholeCity(t);
    if (role == PlaceRole::Region) // the city as a whole is named in its district's place
        return wholeCity ? PlaceWords{} : RegionWords(t.RegionName);
    if (const std::optional<QString> stem = CityStem(t)) {
        // Kyiv's and Sevastopol's administrations are city state administrations by name.
        const QString administration = wholeCity ? QStringLiteral(" міська державна адміністрація")
                                                 : QStringLiteral(" міськдержадміністрація");
        const QString administrationGenitive = wholeCity ? QStringLiteral(" міської державної адміністрації")
                                                         : QStringLiteral(" міськдержадміністрації");
        switch (role) {
        case PlaceRole::District:
            return {wholeCity ? t.RegionName.simplified() : reference::PrintedUnitName(t.DistrictName.trimmed()),
                    QString()};
        case PlaceRole::Unit:
            return {QString(), QStringLiteral(" міста")};
        case PlaceRole::Office:
            return {*stem + QStringLiteral("ий"), QStringLiteral(" міський")};
        case PlaceRole::OfficeGenitive:
            return {*stem + QStringLiteral("ого"), QStringLiteral(" міського")};
        case PlaceRole::OfficeDative:
            return {*stem + QStringLiteral("ому"), QStringLiteral(" міському")};
        case PlaceRole::Administration:
            return {*stem + QStringLiteral("а"), administration};
        case PlaceRole::AdministrationGenitive:
            return {*stem + QStringLiteral("ої"), administrationGenitive};
        case PlaceRole::Region:
            break;
        }
    }
    const QString genitive = DistrictGenitive(t.DistrictName);
    switch (role) {
    case PlaceRole::District:
        return {genitive, QStringLiteral(" району")};
    case PlaceRole::Unit:
        return {QString(), QStringLiteral(" району")};
    case PlaceRole::Office:
        return {DistrictWithEnding(genitive, QStringLiteral("ий")), QStringLiteral(" районний")};
    case PlaceRole::OfficeGenitive:
        return {genitive, QStringLiteral(" районного")};
    case PlaceRole::OfficeDative:
        return {DistrictWithEnding(genitive, QStringLiteral("ому")), QStringLiteral(" районному")};
    case PlaceRole::Administration:
        return {DistrictWithEnding(genitive, QStringLiteral("а")), QStringLiteral(" районна державна адміністрація")};
    case PlaceRole::AdministrationGenitive:
        return {DistrictWithEnding(genitive, QStringLiteral("ої")), QStringLiteral(" районної державної адміністрації")};
    case PlaceRole::Region:
        break;
    }
    return {};
}

CouncilWords CouncilWordsOf(const QString &councilName)
{
    static const struct {
        QString stem;
        CouncilWords words;
    } kinds[] = {
        {QStringLiteral("сільськ"),
         {QStringLiteral("Сільський голова"), QStringLiteral(" сільської"), QStringLiteral("с.")}},
        {QStringLiteral("селищн"),
         {QStringLiteral("Селищний голова"), QStringLiteral(" селищної"), QStringLiteral("смт")}},
        {QStringLiteral("міськ"),
         {QStringLiteral("Міський голова"), QStringLiteral(" міської"), QStringLiteral("м.")}},
        {QStringLiteral("районн"),
         {QStringLiteral("Голова районної ради"), QStringLiteral(" районної"), QStringLiteral("с.")}},
    };
    // The first word is the council's own name; the status word follows it.
    QStringList words;
    for (const QString &w : zova::SplitWords(councilName))
        if (!w.isEmpty())
            words << w;
    for (qsizetype k = 1; k < words.size(); ++k)
        for (const auto &kind : kinds)
            if (words[k].startsWith(kind.stem, Qt::CaseInsensitive))
                return kind.words;
    // Not a kind the documents know ("Невизначена рада"): the head and the council without one.
    return {QStringLiteral("Голова ради"), QString(), QStringLiteral("с.")};
}

CouncilWords CouncilWordsOf(const QString &councilName, const DocumentTerritory &t)
{
    CouncilWords words = CouncilWordsOf(councilName);
    if (words.kind == QStringLiteral(" районної") && IsCityOfRegionalImportance(t))
        words.place = QStringLiteral("м.");
    return words;
}

NoteDistrict NoteDistrictOf(const DocumentTerritory &t)
{
    if (IsCityOfRegionalImportance(t)) {
        const PlaceWords office = PlaceWordsOf(t, PlaceRole::Office);
        const PlaceWords city = PlaceWordsOf(t, PlaceRole::District);
        return {office.name, office.kind, city.name, city.kind};
    }
    return {DistrictWord(t.DistrictName), QStringLiteral(" районний"), DistrictGenitive(t.DistrictName),
            QStringLiteral(" району")};
}

} // namespace registers
