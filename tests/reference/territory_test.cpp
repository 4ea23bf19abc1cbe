#include "referencetesting.h"

#include "reference/officials.h"
#include "reference/territory.h"
#include "reference/territorychoice.h"
#include "model/state.h"

#include <optional>

using namespace reference;
using referencetesting::BaseTest;

namespace {

struct Names {
    QString territory, centre, council, genitive, dative;
    bool operator==(const Names &) const = default;
};

Names current()
{
    const State &s = state();
    EXPECT_EQ(s.CouncilGenitive2, s.CouncilGenitive);
    return {model::state().TerritoryText, s.CentreName, s.CouncilName, s.CouncilGenitive, s.CouncilDative};
}

void setNames(const Names &n)
{
    model::state().TerritoryText = n.territory;
    State &s = state();
    s.CentreName = n.centre;
    s.CouncilName = n.council;
    s.CouncilGenitive = s.CouncilGenitive2 = n.genitive;
    s.CouncilDative = n.dative;
}

std::ostream &operator<<(std::ostream &os, const Names &n)
{
    return os << n.territory.toStdString() << " | " << n.centre.toStdString() << " | " << n.council.toStdString()
              << " | " << n.genitive.toStdString() << " | " << n.dative.toStdString();
}

const Names kOld{"старий текст", "старий центр", "стара рада", "старої", "старій"};

} // namespace

TEST_F(BaseTest, KoatuuCodesResolveToTerritoryNames)
{
    const QString ks = QStringLiteral("Києво-Святошинський район");
    const QString sb = QStringLiteral("Софіївсько-Борщагівська сільська");
    const Names chain{QStringLiteral("Київська область ") + ks + QLatin1Char(' ') + sb + QStringLiteral(" рада"), ks, sb,
                      QStringLiteral("Софіївсько-Борщагівської сільської"),
                      QStringLiteral("Софіївсько-Борщагівській сільській")};
    const Names noDistrict{QStringLiteral("Київська область"), QStringLiteral("Невизначений район"),
                           QStringLiteral("Невизначена рада"), QStringLiteral("Невизначеної"),
                           QStringLiteral("Невизначеній")};
    struct Case {
        const char *label;
        QString code;
        QString message; // empty: none
        Names expected;
    };
    const std::vector<Case> cases{
        {"council with settlement", QStringLiteral("3222486201"), {}, chain},
        {"settlement digits unused", QStringLiteral("3222486299"), {}, chain},
        {"nine characters", QStringLiteral("322248620"), QStringLiteral("Невірно визначено коату"), kOld},
        {"eleven characters", QStringLiteral("32224862011"), QStringLiteral("Невірно визначено коату"), kOld},
        {"unknown region", QStringLiteral("0000000000"), QStringLiteral("Не вірно визначено коату (Область)"), kOld},
        {"unknown district", QStringLiteral("3299986201"), {}, noDistrict},
        {"unknown district, no council part", QStringLiteral("3299900000"), {}, noDistrict},
        {"leading zero of the region", QStringLiteral("0500000000"), {},
         {QStringLiteral("Вінницька область"), noDistrict.centre, noDistrict.council, noDistrict.genitive,
          noDistrict.dative}},
        {"unknown council", QStringLiteral("3222499900"), {},
         {QStringLiteral("Київська область ") + ks, ks, noDistrict.council, noDistrict.genitive, noDistrict.dative}},
        {"settlement council", QStringLiteral("3222457400"), {},
         {QStringLiteral("Київська область ") + ks + QStringLiteral(" Чабанівська селищна рада"), ks,
          QStringLiteral("Чабанівська селищна"), QStringLiteral("Чабанівської селищної"),
          QStringLiteral("Чабанівській селищній")}},
        {"city of district importance", QStringLiteral("3222410300"), {},
         {QStringLiteral("Київська область ") + ks + QStringLiteral(" Боярська міська рада"), ks,
          QStringLiteral("Боярська міська"), QStringLiteral("Боярської міської"), QStringLiteral("Боярській міській")}},
        {"city of regional importance", QStringLiteral("3210300000"), {},
         {QStringLiteral("Київська область Білоцерківська міська рада"), QStringLiteral("Білоцерківська міська"),
          QStringLiteral("Білоцерківська міська"), QStringLiteral("Білоцерківської міської"),
          QStringLiteral("Білоцерківській міській")}},
        {"district of Kyiv", QStringLiteral("8038900000"), {},
         {QStringLiteral("м. Київ Солом'янський район"), QStringLiteral("Солом'янський район"),
          QStringLiteral("Київська міська"), QStringLiteral("Київської міської"), QStringLiteral("Київській міській")}},
        {"Kyiv as a whole: the city council", QStringLiteral("8000000000"), {},
         {QStringLiteral("м. Київ"), QStringLiteral("Київська міська"), QStringLiteral("Київська міська"),
          QStringLiteral("Київської міської"), QStringLiteral("Київській міській")}},
        {"Sevastopol as a whole: the city council", QStringLiteral("8500000000"), {},
         {QStringLiteral("м. Севастополь"), QStringLiteral("Севастопольська міська"),
          QStringLiteral("Севастопольська міська"), QStringLiteral("Севастопольської міської"),
          QStringLiteral("Севастопольській міській")}},
        {"district itself: the district council", QStringLiteral("3222400000"), {},
         {QStringLiteral("Київська область ") + ks, ks, QStringLiteral("Києво-Святошинська районна"),
          QStringLiteral("Києво-Святошинської районної"), QStringLiteral("Києво-Святошинській районній")}},
        {"council under a city of regional importance", QStringLiteral("3210945601"), {},
         {QStringLiteral("Київська область м. Ірпінь Ворзельська селищна рада"), QStringLiteral("Ірпінська міська"),
          QStringLiteral("Ворзельська селищна"), QStringLiteral("Ворзельської селищної"),
          QStringLiteral("Ворзельській селищній")}},
        {"second region", QStringLiteral("4623686401"), {},
         {QStringLiteral("Львівська область Пустомитівський район Сокільницька сільська рада"),
          QStringLiteral("Пустомитівський район"), QStringLiteral("Сокільницька сільська"),
          QStringLiteral("Сокільницької сільської"), QStringLiteral("Сокільницькій сільській")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        prompts->calls.clear();
        setNames(kOld);
        model::state().Koatuu = c.code;
        ResolveKoatuu(model::state().Koatuu);
        EXPECT_EQ(model::state().Koatuu, c.code);
        EXPECT_EQ(current(), c.expected);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts->calls.empty());
        } else {
            ASSERT_EQ(prompts->calls.size(), 1u);
            EXPECT_EQ(prompts->calls[0].message.text, c.message);
            EXPECT_EQ(prompts->calls[0].message.title, QStringLiteral("Zemograf"));
            EXPECT_EQ(prompts->calls[0].message.icon, platform::MsgIcon::Critical);
        }
    }
}

// The region and the district (or city) come from the code as the territory dialog lists them, so
// that an opened file's acts name its own administration, not one chosen or opened before; a code
// that resolves nothing changes no name. Each official follows the code once it names another
// district (the architect, the administration's head, the land office's head) or another council
// (the council's head: the district's where the code names a city or a district itself) than the
// one the official was taken for: the one stored there, none where none is. The heads a file's own
// header names stay, and so does every official held for the same territory.
TEST_F(BaseTest, KoatuuResolutionNamesTheRegionAndDistrictAndTheirOfficials)
{
    const auto store = [](int32_t id, const char *mark, bool district) {
        const QString m = QString::fromUtf8(mark);
        if (district)
            WriteDistrictOfficials(id, {QStringLiteral("зем ") + m, QStringLiteral("архітектор ") + m,
                                        QStringLiteral("голова адм ") + m, QStringLiteral("голова ") + m});
        else
            WriteCouncilHead(id, QStringLiteral("голова ") + m);
    };
    store(32103000, "Б", true);  // Біла Церква
    store(32109000, "І", true);  // Ірпінь
    store(32109456, "В", false); // Ворзель under it
    store(32224000, "К", true);  // Києво-Святошинський район
    store(32224862, "С", false); // a council of it
    store(80389000, "Сол", true); // a district of Kyiv
    struct Officials {
        QString arhit, goladm, zem, golova;
    };
    const auto of = [](const char *district, const char *council) {
        const QString d = QString::fromUtf8(district), c = QString::fromUtf8(council);
        const auto mark = [](const QString &role, const QString &m) { return m.isEmpty() ? m : role + m; };
        return Officials{mark(QStringLiteral("архітектор "), d), mark(QStringLiteral("голова адм "), d),
                         mark(QStringLiteral("зем "), d), mark(QStringLiteral("голова "), c)};
    };
    const Officials held{QStringLiteral("архітектор"), QStringLiteral("голова адм"), QStringLiteral("райзем"),
                         QStringLiteral("голова")};
    const struct {
        const char *label, *code, *region, *district;
        std::optional<Officials> officials; // after a change of territory; none: untouched
    } cases[] = {
        {"council of a district", "3222486201", "Київська область", "Києво-Святошинський район", of("К", "С")},
        {"another council of it, none stored", "3222480401", "Київська область", "Києво-Святошинський район",
         of("К", "")},
        {"the district itself", "3222400000", "Київська область", "Києво-Святошинський район", of("К", "К")},
        {"unknown council", "3222499900", "Київська область", "Києво-Святошинський район", of("К", "")},
        {"city of regional importance", "3210300000", "Київська область", "м Біла Церква", of("Б", "Б")},
        {"council under such a city", "3210945601", "Київська область", "м Ірпінь", of("І", "В")},
        {"district of Kyiv", "8038900000", "м. Київ", "Солом'янський район", of("Сол", "Сол")},
        {"Kyiv as a whole", "8000000000", "м. Київ", "", of("", "")},
        {"unknown district", "3299986201", "Київська область", "", of("", "")},
        {"nine characters", "322248620", "обл", "р-н", std::nullopt},
        {"unknown region", "0000000000", "обл", "р-н", std::nullopt},
    };
    State &s = state();
    model::State &m = model::state();
    const auto hold = [&] {
        s.Arhit = held.arhit;
        s.GolAdm = held.goladm;
        m.RaiZem = held.zem;
        m.Golova = held.golova;
    };
    const auto expect = [&](const Officials &o) {
        EXPECT_EQ(s.Arhit.toStdString(), o.arhit.toStdString());
        EXPECT_EQ(s.GolAdm.toStdString(), o.goladm.toStdString());
        EXPECT_EQ(m.RaiZem.toStdString(), o.zem.toStdString());
        EXPECT_EQ(m.Golova.toStdString(), o.golova.toStdString());
    };
    for (const auto &c : cases) {
        for (const bool fileNamesHeads : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.label << (fileNamesHeads ? ", the file names its heads" : ""));
            s.RegionName = QStringLiteral("обл");
            s.DistrictName = QStringLiteral("р-н");
            s.DistrictId = -1; // officials of some other territory
            s.CouncilId = -1;
            m.HasRaiZem = m.HasGolova = fileNamesHeads;
            hold();
            QString code = QString::fromLatin1(c.code);
            ResolveKoatuu(code);
            EXPECT_EQ(s.RegionName, QString::fromUtf8(c.region));
            EXPECT_EQ(s.DistrictName, QString::fromUtf8(c.district));
            Officials after = c.officials.value_or(held);
            if (fileNamesHeads) {
                after.zem = held.zem;
                after.golova = held.golova;
            }
            expect(after);

            // The same territory again: the officials held for it (the dialog's, say) stay.
            hold();
            ResolveKoatuu(code);
            expect(held);
        }
    }
}

TEST_F(BaseTest, KoatuuDatabaseFailureIsReportedOnceAndChangesNothing)
{
    exec(QStringLiteral("DROP TABLE a_rada"));
    setNames(kOld);
    QString code = QStringLiteral("3222486201");
    EXPECT_NO_THROW(ResolveKoatuu(code));
    EXPECT_EQ(current(), kOld);
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_TRUE(prompts->messages().at(0).startsWith(QStringLiteral("Помилка бази даних")));
    EXPECT_FALSE(BaseRs().IsOpen());
}

// Every word of the name that declines as a feminine adjective is put in the case; a noun, a
// number or a name after "імені" stands as it is.
TEST(CouncilCaseForms, BuiltFromEveryWordThatDeclines)
{
    const std::vector<std::tuple<QString, QString, QString>> cases{
        {QStringLiteral("Петрівська сільська"), QStringLiteral("Петрівської сільської"), QStringLiteral("Петрівській сільській")},
        {QStringLiteral("Нова Петрівська сільська"), QStringLiteral("Нової Петрівської сільської"),
         QStringLiteral("Новій Петрівській сільській")},
        {QStringLiteral("Ананьївська Перша сільська"), QStringLiteral("Ананьївської Першої сільської"),
         QStringLiteral("Ананьївській Першій сільській")},
        {QStringLiteral("Петрівська Друга сільська рада"), QStringLiteral("Петрівської Другої сільської"),
         QStringLiteral("Петрівській Другій сільській")},
        {QStringLiteral("Верхня сільська"), QStringLiteral("Верхньої сільської"), QStringLiteral("Верхній сільській")},
        // Two full adjectives joined by a hyphen decline both; a noun or a combining form before
        // the hyphen stands, and a hyphen with nothing after it is passed over.
        {QStringLiteral("Лиманська-Перша сільська"), QStringLiteral("Лиманської-Першої сільської"),
         QStringLiteral("Лиманській-Першій сільській")},
        {QStringLiteral("Рава-Руська міська"), QStringLiteral("Рава-Руської міської"), QStringLiteral("Рава-Руській міській")},
        {QStringLiteral("Києво-Святошинська районна"), QStringLiteral("Києво-Святошинської районної"),
         QStringLiteral("Києво-Святошинській районній")},
        {QStringLiteral("Петрівська- сільська"), QStringLiteral("Петрівської- сільської"),
         QStringLiteral("Петрівській- сільській")},
        {QStringLiteral("Петрівська 2 сільська"), QStringLiteral("Петрівської 2 сільської"), QStringLiteral("Петрівській 2 сільській")},
        {QStringLiteral("сільська імені Шевченка"), QStringLiteral("сільської імені Шевченка"),
         QStringLiteral("сільській імені Шевченка")},
        {QStringLiteral("Петрівська  сільська"), QStringLiteral("Петрівської сільської"), QStringLiteral("Петрівській сільській")},
        {QStringLiteral("Київська"), QStringLiteral("Київської"), QStringLiteral("Київській")},
        {QStringLiteral("Київська "), QStringLiteral("Київської"), QStringLiteral("Київській")},
        // The documents write the word "рада" after the forms themselves.
        {QStringLiteral("Невизначена рада"), QStringLiteral("Невизначеної"), QStringLiteral("Невизначеній")},
        {QString(), QString(), QString()},
    };
    for (const auto &[name, genitive, dative] : cases) {
        const CaseForms f = CouncilCaseForms(name);
        EXPECT_EQ(f.genitive, genitive) << name.toStdString();
        EXPECT_EQ(f.dative, dative) << name.toStdString();
    }
}

// Officials corrected in the officials dialogs reach the program at once only where they belong
// to the accepted territory; the council's head only from the row whose head the program prints.
TEST(CorrectedOfficials, ReachTheProgramOnlyForTheAcceptedTerritory)
{
    constexpr int32_t district = 32224000, council = 32224862, other = 32200000;
    const DistrictOfficials names{QStringLiteral("Земельник"), QStringLiteral("Архітектор"), QStringLiteral("Адміністратор"),
                                  QStringLiteral("Голова")};
    const struct {
        const char *name;
        int32_t publishedDistrict, publishedCouncil;
        bool districtDialog; // else the council-head dialog
        int32_t id;
        bool officials, head; // reach the program
    } cases[] = {
        {"a council accepted, its district's officials", district, council, true, district, true, false},
        {"a district that is its own council", district, district, true, district, true, true},
        {"a city with councils, none chosen", district, 0, true, district, true, true},
        {"another district's officials", district, council, true, other, false, false},
        {"no territory accepted yet", 0, 0, true, district, false, false},
        {"the accepted council's head", district, council, false, council, false, true},
        {"another council's head", district, council, false, other, false, false},
        {"a head while no territory is accepted", 0, 0, false, council, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetState();
        model::resetState();
        state().DistrictId = c.publishedDistrict;
        state().CouncilId = c.publishedCouncil;
        model::state().RaiZem = model::state().Golova = state().Arhit = state().GolAdm = QStringLiteral("було");
        if (c.districtDialog)
            PublishDistrictOfficials(c.id, names);
        else
            PublishCouncilHead(c.id, *names.golova);
        EXPECT_EQ(model::state().RaiZem, c.officials ? names.zem : QStringLiteral("було"));
        EXPECT_EQ(state().Arhit, c.officials ? names.arhit : QStringLiteral("було"));
        EXPECT_EQ(state().GolAdm, c.officials ? names.goladm : QStringLiteral("було"));
        EXPECT_EQ(model::state().Golova, c.head ? *names.golova : QStringLiteral("було"));
    }
    resetState();
    model::resetState();
}
