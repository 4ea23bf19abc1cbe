#include "reference/territory.h"

#include "reference/baseconnection.h"
#include "reference/state.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/text.h"
#include "model/state.h"
#include "platform/prompts.h"

#include <QRegularExpression>
#include <optional>

namespace reference {

namespace {

const QString kNoDistrict = QStringLiteral("Невизначений район");
const QString kNoCouncil = QStringLiteral("Невизначена рада");

void critical(const QString &text)
{
    platform::MsgBox(text, platform::productTitle(), platform::MsgIcon::Critical, platform::MsgButtons::Ok);
}

// One row of a_rada, or nothing; the shared record set is closed after every lookup.
struct Row {
    bool found = false;
    int id = 0;
    QString admName, name, st;
    QString arhit, goladm; ///< a district's officials, where the query asks for them
    QString zem, golova;   ///< the land office's and the council's heads, where the query asks for them
};

Row lookup(const QString &sql, const QVariantList &values)
{
    Row row;
    RecordSet &rs = BaseRs();
    CloseGuard closing(rs);
    rs = BaseConn().Execute(sql, values);
    if (rs.IsEmpty())
        return row;
    rs.MoveFirst();
    row.found = true;
    row.id = rs.Value(QStringLiteral("a_rada_id")).toInt();
    const QStringList cols = rs.Columns();
    auto text = [&](const char *name) {
        const QString n = QString::fromLatin1(name);
        for (const QString &c : cols)
            if (c.compare(n, Qt::CaseInsensitive) == 0)
                return rs.Field(n);
        return QString();
    };
    row.admName = text("a_rada_adm_name");
    row.name = text("a_rada_name");
    row.st = text("a_rada_st");
    row.arhit = text("a_arhit");
    row.goladm = text("a_goladm");
    row.zem = text("a_zem");
    row.golova = text("a_golova");
    return row;
}

// The heads stored on a row of a_rada; none for no row (0).
Row headsOf(int32_t id)
{
    if (id <= 0)
        return Row{};
    return lookup(QStringLiteral("SELECT a_rada_id, a_zem, a_golova FROM a_rada WHERE a_rada_id=?"), {id});
}

// The council of a city with special status is the region row's name and status word ("Київська
// міська"); empty when the row lacks either.
QString specialCityCouncil(const Row &region)
{
    if (region.name.isEmpty() || region.st.isEmpty())
        return QString();
    return region.name + QLatin1Char(' ') + region.st;
}

// A district's council takes the district's adjective in the feminine: "Києво-Святошинський" gives
// "Києво-Святошинська районна", whose case forms the documents can print.
QString districtCouncilName(const QString &districtAdjective)
{
    QString name = districtAdjective;
    if (name.endsWith(QStringLiteral("ий")))
        name = name.chopped(2) + QStringLiteral("а");
    else if (name.endsWith(QStringLiteral("ій")))
        name = name.chopped(2) + QStringLiteral("я");
    return name + QStringLiteral(" районна");
}

} // namespace

bool IsSpecialStatusCity(const QString &regionListText)
{
    return regionListText.startsWith(QStringLiteral("м. "));
}

bool IsWholeSpecialStatusCity(const QString &regionListText, const QString &districtListText)
{
    return IsSpecialStatusCity(regionListText) && districtListText.trimmed().isEmpty();
}

bool IsRegionalCity(const QString &districtListText)
{
    return districtListText.startsWith(QStringLiteral("м "));
}

QString PrintedUnitName(const QString &listText)
{
    if (IsRegionalCity(listText))
        return QStringLiteral("м. ") + listText.mid(2);
    return listText;
}

QString CouncilWithoutWordCouncil(const QString &name)
{
    static const QRegularExpression trailingCouncil(QStringLiteral("\\s+рада\\s*$"),
                                                    QRegularExpression::CaseInsensitiveOption);
    const QString shortened = QString(name).remove(trailingCouncil);
    return shortened.trimmed().isEmpty() ? name : shortened;
}

namespace {

/// A word of a council's name in the genitive and the dative: a feminine adjective in "-а"
/// ("Ананьївська", "Перша", "сільська") takes "ої" and "ій", one in "-я" after a consonant
/// ("Верхня") "ьої" and "ій"; any other word (a noun, a number, a masculine form) stands as it is.
CaseForms wordCaseForms(const QString &word)
{
    const QChar a(0x0430), ya(0x044F);
    const QString stem = zova::DropLastChar(word);
    if (word.size() > 1 && word.back().toLower() == a)
        return {stem + QStringLiteral("ої"), stem + QStringLiteral("ій")};
    const bool afterConsonant = word.size() > 1 && !QStringLiteral("аеєиіїоуюяь'’").contains(stem.back().toLower());
    if (word.back().toLower() == ya && afterConsonant)
        return {stem + QStringLiteral("ьої"), stem + QStringLiteral("ій")};
    return {word, word};
}

/// A word of a council's name that may be a compound: the classifier joins two full adjectives by
/// a hyphen in a few names ("Лиманська-Перша", "Бистрицька-Гірська"), and each of them declines
/// ("Лиманської-Першої"); a part before the hyphen that is a noun or a combining form ("Рава-Руська",
/// "Києво-Святошинська") stands as it is.
CaseForms compoundCaseForms(const QString &word)
{
    static const QRegularExpression fullAdjective(QStringLiteral("[сцз]ька$"), QRegularExpression::CaseInsensitiveOption);
    const QStringList parts = word.split(QLatin1Char('-'));
    QStringList gen, dat;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool declines =
            !parts[i].isEmpty() && (i == parts.size() - 1 || fullAdjective.match(parts[i]).hasMatch());
        const CaseForms forms = declines ? wordCaseForms(parts[i]) : CaseForms{parts[i], parts[i]};
        gen << forms.genitive;
        dat << forms.dative;
    }
    return {gen.join(QLatin1Char('-')), dat.join(QLatin1Char('-'))};
}

} // namespace

CaseForms CouncilCaseForms(const QString &councilName)
{
    QStringList gen, dat;
    // What follows "імені" is a name already in the genitive ("імені Шевченка").
    bool governed = false;
    for (const QString &w : zova::SplitWords(CouncilWithoutWordCouncil(councilName))) {
        if (w.isEmpty())
            continue;
        const CaseForms forms = governed ? CaseForms{w, w} : compoundCaseForms(w);
        gen << forms.genitive;
        dat << forms.dative;
        governed = governed || w.compare(QStringLiteral("імені"), Qt::CaseInsensitive) == 0;
    }
    return {gen.join(QLatin1Char(' ')), dat.join(QLatin1Char(' '))};
}

void ResolveKoatuu(QString &code)
{
    if (code.size() != 10) {
        critical(QStringLiteral("Невірно визначено коату"));
        return;
    }
    // Each part is read as a number, so leading zeros vanish ("05" is 5).
    const double regionPart = zova::LeadingNumber(code.mid(0, 2));
    const double districtPart = zova::LeadingNumber(code.mid(2, 3));
    const double councilPart = zova::LeadingNumber(code.mid(5, 3));

    // The kind of a district-level unit is the first digit of its part of the code.
    const int kind = static_cast<int>(districtPart) / 100;
    constexpr int kCityOfRegion = 1, kCityDistrict = 3;

    QString regionName, districtName, centreName, councilName;
    QString districtListText; // the district as the territory dialog lists it ("м Біла Церква")
    QString arhit, goladm;    // the district's officials as stored
    int32_t districtId = 0, councilId = 0;
    int level = 0;
    bool cityCouncil = false;
    try {
        const Row region = lookup(QStringLiteral("SELECT a_rada_id, a_rada_adm_name, a_rada_name, a_rada_st FROM a_rada "
                                                 "WHERE a_rada_level=1 AND a_rada_code=?"),
                                  {regionPart});
        if (!region.found) {
            critical(QStringLiteral("Не вірно визначено коату (Область)"));
            return;
        }
        regionName = region.admName;
        level = 1;
        // A code that names Kyiv or Sevastopol itself has no district to look for.
        const bool wholeCity = districtPart == 0 && councilPart == 0 && IsSpecialStatusCity(region.admName);
        const Row district =
            wholeCity ? Row{}
                      : lookup(QStringLiteral("SELECT a_rada_id, a_rada_adm_name, a_rada_name, a_rada_st, a_arhit, a_goladm "
                                              "FROM a_rada WHERE a_rada_level=2 AND a_rada_code=? And a_rada_papa_id=?"),
                               {districtPart, region.id});
        if (!district.found) {
            districtName = kNoDistrict;
        } else {
            districtName = councilPart != 0 ? PrintedUnitName(district.admName)
                                            : district.name + QLatin1Char(' ') + district.st;
            districtListText = district.admName;
            arhit = district.arhit;
            goladm = district.goladm;
            districtId = district.id;
            level = 2;
        }
        centreName = districtName;
        // A city's centre is its council's adjective ("Білоцерківська міська"), as the territory
        // dialog sets it, so that the documents take the city's forms.
        if (district.found && kind == kCityOfRegion)
            centreName = district.name + QLatin1Char(' ') + district.st;

        if (district.found) {
            const Row council =
                councilPart != 0
                    ? lookup(QStringLiteral("SELECT a_rada_id, a_rada_name, a_rada_st FROM a_rada WHERE a_rada_level=3 "
                                            "AND a_rada_code=? And a_rada_papa_id=?"),
                             {councilPart, district.id})
                    : district; // the code names the district-level unit itself
            if (council.found) {
                councilName = council.name + QLatin1Char(' ') + council.st;
                if (councilPart != 0) {
                    councilId = council.id;
                    level = 3;
                }
            } else {
                councilName = kNoCouncil;
            }
            if (councilPart == 0) {
                if (kind == kCityOfRegion) {
                    cityCouncil = true; // a city of regional importance is its own council
                } else if (kind == kCityDistrict) {
                    // A district of Kyiv or Sevastopol: the city's council disposes of its land.
                    if (const QString city = specialCityCouncil(region); !city.isEmpty())
                        councilName = city;
                } else {
                    // Land of a district outside its councils: the district council.
                    councilName = districtCouncilName(district.name);
                }
            }
        } else if (wholeCity && !specialCityCouncil(region).isEmpty()) {
            // Kyiv or Sevastopol as a whole: its own council, which is also its centre.
            councilName = centreName = specialCityCouncil(region);
        } else {
            councilName = kNoCouncil;
        }
    } catch (const zova::Error &e) {
        critical(e.message());
        return;
    }

    State &s = state();
    model::State &m = model::state();
    QString &territory = m.TerritoryText;
    // The rows the documents now print the territory of: officials corrected for them in the
    // territory dialog are the program's at once (PublishDistrictOfficials).
    // An official is the one stored for the district or council the code names once that is another
    // than the one the held name was taken for, so an act of this file is not signed by the heads
    // of the territory opened or chosen before: the architect and the administration's head, which
    // no file carries, and the land office's and the council's heads where the file's header does
    // not name them (a file's own names are the reader's). The council's head is that of the
    // council, or of the district where the code names a city or a district itself, the row the
    // territory dialog's pop-ups reckon it by; an unknown council has none.
    const auto councilRow = [](int32_t council, int32_t district) { return council != 0 ? council : district; };
    std::optional<QString> zem, golova;
    try {
        if (!m.HasRaiZem && districtId != s.DistrictId)
            zem = headsOf(districtId).zem;
        if (!m.HasGolova && councilRow(councilId, districtId) != councilRow(s.CouncilId, s.DistrictId))
            golova = headsOf(councilPart != 0 ? councilId : districtId).golova;
    } catch (const zova::Error &e) {
        critical(e.message());
        return;
    }
    if (districtId != s.DistrictId) {
        s.Arhit = arhit;
        s.GolAdm = goladm;
    }
    if (zem)
        m.RaiZem = *zem;
    if (golova)
        m.Golova = *golova;
    s.DistrictId = districtId;
    s.CouncilId = councilId;
    // The region and the district (or city) too: the acts name the administration by them, so a
    // file opened after another territory's must not print the earlier one's.
    s.RegionName = regionName;
    s.DistrictName = districtListText;
    s.CentreName = centreName;
    s.CouncilName = councilName;
    if (level == 3)
        territory = regionName + QLatin1Char(' ') + districtName + QLatin1Char(' ') + councilName + QStringLiteral(" рада");
    else if (level == 2 && cityCouncil)
        territory = regionName + QLatin1Char(' ') + councilName + QStringLiteral(" рада");
    else if (level == 2)
        territory = regionName + QLatin1Char(' ') + districtName;
    else
        territory = regionName; // the district is unknown: the region is all the code tells
    const CaseForms forms = CouncilCaseForms(councilName);
    s.CouncilGenitive = forms.genitive;
    s.CouncilGenitive2 = forms.genitive;
    s.CouncilDative = forms.dative;
}

} // namespace reference
