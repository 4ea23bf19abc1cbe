// The territory named in the documents, made from the main window as the operator makes them: the
// sample file opened with the code of a territory, the acts on a committee's decision and on an
// administration's order, the documentation package and the transmittal note, all read back by
// python-docx.

#include "tests/mainwindow/mainwindowtesting.h"

#include "registers/forms/frmSave.h"
#include "registers/forms/frmZvt.h"
#include "tests/documents_builders/builderstesting.h"

#include <QComboBox>
#include <QJsonArray>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <map>

using builderstesting::keep;
using mainwindowtesting::MainWindowTest;

namespace {

/// Every text python-docx reads from a saved document: paragraphs, text boxes and table cells,
/// one a line.
QString docxText(const QString &path)
{
    const QJsonObject docx = builderstesting::readWithPythonDocx(path);
    QStringList texts = docx[QStringLiteral("paragraphs")].toVariant().toStringList();
    texts += docx[QStringLiteral("boxes")].toVariant().toStringList();
    for (const QJsonValue &table : docx[QStringLiteral("tables")].toArray())
        for (const QJsonValue &row : table.toArray())
            texts += row.toVariant().toStringList();
    return texts.join(QLatin1Char('\n'));
}

class TerritoryForms : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(QFile::link(QDir(testsupport::programDir()).filePath(QStringLiteral("Dots")),
                                QDir(programDir).filePath(QStringLiteral("Dots"))));
        // Documents left open go to the work folder of a data folder of the test's own.
        dataHome = std::make_unique<testsupport::ScopedEnv>("XDG_DATA_HOME", QFile::encodeName(testsupport::tempDir()));
        reference::BaseConn().Execute(QStringLiteral("UPDATE worker SET nDur = 'Коваленко І.П.', nSkl = 'Шевчук О.М.'"));
        reference::BaseConn().Execute(QStringLiteral("UPDATE organ SET Organ = 'ТОВ «Земпроект»'"));
        reference::BaseConn().Execute(
            QStringLiteral("UPDATE a_rada SET a_arhit = 'Литвин О.О.', a_goladm = 'Гриценко П.П.' WHERE a_rada_level = 2"));
        open();
        out = testsupport::tempDir();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        dataHome.reset();
    }

    /// The sample as an office of the territory of `code` has it, its fifth parcel granted by an
    /// administration's order, opened through the open command. A `code` that is no code at all
    /// leaves the file's territory unknown.
    void openWithCode(const QString &code)
    {
        QFile sample(testsupport::sourcePath(QStringLiteral("samples/sofiivska-win.in4")));
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        QByteArray text = sample.readAll();
        text.replace("3222486201", code.toLatin1());
        const QString path = QDir(out).filePath(code + QStringLiteral(".in4"));
        QFile copy(path);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(withOrderForParcel5(text));
        copy.close();
        answerOpen(path, 2);
        control<QAction>("mnuOpen")->trigger();
        control<QComboBox>("cmbCil")->setCurrentIndex(0); // the purpose of use
    }

    /// The windows-1251 text of the sample with the second "РВ" grounds (parcel 5's) made an order.
    static QByteArray withOrderForParcel5(QByteArray text)
    {
        // "РВ" and "РА" in windows-1251.
        const QByteArray committee = QByteArray("PZ=\"\xD0\xC2,47,22.11.2006\"");
        const QByteArray order = QByteArray("PZ=\"\xD0\xC0,3,02.02.2007\"");
        const qsizetype first = text.indexOf(committee);
        const qsizetype second = text.indexOf(committee, first + 1);
        EXPECT_GT(second, first);
        if (second > first)
            text.replace(second, committee.size(), order);
        return text;
    }

    void select(std::initializer_list<const char *> keys)
    {
        for (QTreeWidgetItem *n : tree()->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
            n->setCheckState(0, Qt::Unchecked);
        for (const char *key : keys)
            node(QString::fromLatin1(key))->setCheckState(0, Qt::Checked);
    }

    /// The acts of parcels 2 (the committee's decision) and 5 (the order) of kind `option`, with
    /// the signer and the keeper chosen in the window: their texts by parcel number.
    std::map<int, QString> acts(const char *option, int who, int storage, const QString &name)
    {
        select({"2o", "5o"});
        control<QTabWidget>("SSTab1")->setCurrentWidget(control("tabActs"));
        control<QRadioButton>(option)->click();
        control<QComboBox>("cmbWho")->setCurrentIndex(who - 1);
        control<QComboBox>("cmbZberig")->setCurrentIndex(storage - 1);
        const QStringList made = makeSavedDocuments(QDir(out).filePath(name));
        EXPECT_EQ(made.size(), 2) << prompts->messages().join(QLatin1Char('|')).toStdString();
        std::map<int, QString> texts;
        for (const QString &path : made) {
            const QString all = docxText(path);
            const int parcel = all.contains(model::state().Parcels[5].NM.section(QLatin1Char('|'), 0, 0)) ? 5 : 2;
            texts[parcel] = all;
            keep(path, QStringLiteral("%1-%2.docx").arg(name).arg(parcel));
        }
        return texts;
    }

    /// The package of the land-share kind over parcels 2, 3 and 5, made through its dialog: the
    /// texts of documents 1 to 12.
    std::map<int, QString> package(const QString &name)
    {
        select({"2o", "3o", "5o"});
        const QString folder = QDir(out).filePath(name);
        QDir().mkpath(folder);
        control<QRadioButton>("Opt_5")->click();
        bool shown = false;
        dialogtesting::whenModal(QStringLiteral("frmZvt"), [&](QWidget *d) {
            shown = true;
            dialogtesting::whenModal(QStringLiteral("frmSave"), [&](QWidget *picker) {
                static_cast<frmSave *>(picker)->setCurrentFolder(folder);
                picker->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            });
            d->findChild<QToolButton *>(QStringLiteral("bust"))->click();
            dialogtesting::whenModal(QStringLiteral("frmWord"), [](QWidget *w) {
                w->findChild<QRadioButton *>(QStringLiteral("wType_1"))->click();
                w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            });
            d->findChild<QToolButton *>(QStringLiteral("bGo"))->click();
            d->close();
        });
        control<QAction>("mnuGo")->trigger();
        EXPECT_TRUE(shown);
        std::map<int, QString> texts;
        for (int n = 1; n <= 12; ++n) {
            const QString path = QDir(folder).filePath(QStringLiteral("p%1.docx").arg(n));
            EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
            texts[n] = docxText(path);
            keep(path, QStringLiteral("%1-p%2.docx").arg(name).arg(n));
        }
        return texts;
    }

    /// The transmittal note of the selected parcels from its menu item: its text.
    QString note(const QString &name)
    {
        select({"2o", "5o"});
        const int before = desktop->opened.size();
        control<QAction>("mnuNakl")->trigger();
        EXPECT_EQ(desktop->opened.size(), before + 1);
        if (desktop->opened.size() != before + 1)
            return QString();
        keep(desktop->opened.last(), name + QStringLiteral("-note.docx"));
        return docxText(desktop->opened.last());
    }

    /// The list with cadastral numbers, from a double click on the picture.
    void cadastralList()
    {
        select({"2o", "5o"});
        const int before = desktop->opened.size();
        QWidget *pict = control("pict");
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), pict->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pict, &click);
        EXPECT_EQ(desktop->opened.size(), before + 1);
    }

    std::unique_ptr<testsupport::ScopedEnv> dataHome;
    QString out;
};

} // namespace

// The package, the note and the list with cadastral numbers print "Невизначений район" and the like
// for a territory they are not told, and an act made after them in the same run reads the
// territory as the file gave it: a file of no territory at all names no district it does not have.
TEST_F(TerritoryForms, DefaultsOfTheRegistersNeverReachTheNextAct)
{
    const struct {
        const char *name;
        std::function<void()> make;
    } registers[] = {
        {"the package", [this] { package(QStringLiteral("package")); }},
        {"the note", [this] { note(QStringLiteral("note")); }},
        {"the list with cadastral numbers", [this] { cadastralList(); }},
    };
    int run = 0;
    for (const auto &r : registers) {
        SCOPED_TRACE(r.name);
        // A fresh start of the program, whose file names no territory (its code is one character
        // short).
        window.reset();
        model::resetState();
        reference::resetState();
        mainwindow::resetState();
        open();
        for (const char *code : {"322248620"}) {
            SCOPED_TRACE(code);
            openWithCode(QString::fromLatin1(code));
            r.make();
            const std::map<int, QString> made = acts("Opt_3", 2, 3, QStringLiteral("after-%1").arg(++run));
            for (const auto &[parcel, text] : made)
                EXPECT_FALSE(text.contains(QStringLiteral("Невизначен"))) << parcel << ":\n" << text.toStdString();
        }
    }
}
