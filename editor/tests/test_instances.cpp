// quillpad.ini as two Quillpads share it, and a file whose sections are not closed, with the
// settings changed by keys typed into the windows. ctest runs it on the offscreen platform and
// under X.
#include "modal_answers.h"
#include "typed_window.h"

namespace {

const QByteArray kShared = "<Favourites>\n/srv/a\n</Favourites>\n<TabWidth>\n4\n</TabWidth>\n"
                           "<Build>\nCompile 1 /p kelvra *.\n</Build>\n";

// A window on the given config folder, over its own project folder.
struct Instance : TypedWindow {
    explicit Instance(const QTemporaryDir& shared) : sharedConfig(shared.path()) {}
    // A notice about the file may be the active window first: the tests wait for it.
    void show() {
        form = std::make_unique<TForm1>(sharedConfig, project.path());
        form->show();
        form->activateWindow();
    }
    QString sharedConfig;
};

} // namespace

class InstancesTest : public QObject {
    Q_OBJECT
  private slots:
    void aSectionLeftOpenIsReportedAndKeptAsWritten_data();
    void aSectionLeftOpenIsReportedAndKeptAsWritten();
    void aWindowWritesOnlyWhatItChanged_data();
    void aWindowWritesOnlyWhatItChanged();
};

void InstancesTest::aSectionLeftOpenIsReportedAndKeptAsWritten_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reported"); // after the path
    QTest::addColumn<QStringList>("favourites");
    QTest::addColumn<QByteArray>("changed"); // written once a Build row is typed into row 3
    QTest::newRow("no </TabWidth> before <Build>")
        << QByteArray("<TabWidth>\n4\n<Build>\nA 1 . make a\nB 0 . make b\n</Build>\n")
        << "line 1: <TabWidth> has no closing line before line 3, where <Build> begins; it was "
           "read up to there"
        << QStringList{"SelectRoot"}
        << QByteArray("<Favourites>\n</Favourites>\n<TabWidth>\n4\n</TabWidth>\n<Build>\n"
                      "A 1 . make a\nB 0 . make b\nTyped 0   \n</Build>\n");
    QTest::newRow("no </Favourites> before <TabWidth>")
        << QByteArray("<Favourites>\n/srv/a\n<TabWidth>\n4\n</TabWidth>\n")
        << "line 1: <Favourites> has no closing line before line 3, where <TabWidth> begins; it "
           "was read up to there"
        << QStringList{"SelectRoot", "/srv/a"}
        << QByteArray("<Favourites>\n/srv/a\n</Favourites>\n<TabWidth>\n4\n</TabWidth>\n<Build>\n"
                      "Typed 0   \n</Build>\n");
}

// Reported at start with the path, every section read; closed without a change the file keeps its
// bytes, and once a setting is typed the file is written whole, nothing of it lost.
void InstancesTest::aSectionLeftOpenIsReportedAndKeptAsWritten() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reported);
    QFETCH(QStringList, favourites);
    QFETCH(QByteArray, changed);
    QTemporaryDir config;
    const QString path = config.filePath("quillpad.ini");
    writeAll(path, bytes);
    ModalAnswers answers(ModalAnswers::By::Keys);
    answers.press(QMessageBox::Ok).press(QMessageBox::Ok);
    {
        Instance window(config);
        window.show();
        QTRY_COMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].objectName, QString("ErrorDlg"));
        QCOMPARE(answers.seen[0].text,
                 path + ": " + reported + "\n" + path +
                     ": it is kept as it is at close unless a setting is changed");
        QCOMPARE(window.form->state.TABWIDTH, 4);
        QStringList menu;
        for (QAction* item : window.find<QMenu>("ProjectMenu")->actions())
            menu << item->text();
        QCOMPARE(menu, favourites);
        window.backToWindow();
        QVERIFY(window.form->close());
    }
    QCOMPARE(readAll(path), bytes);
    {
        Instance window(config);
        window.show();
        QTRY_COMPARE(answers.seen.size(), 2);
        window.typeIntoExecuteCell(3, Name, "Typed");
        QVERIFY(window.form->close());
    }
    QCOMPARE(readAll(path), changed);
    QCOMPARE(answers.seen.size(), 2);
}

void InstancesTest::aWindowWritesOnlyWhatItChanged_data() {
    QTest::addColumn<bool>("bChanges"); // B types an Execute row; A always adds a favourite
    QTest::addColumn<bool>("aClosesFirst");
    QTest::newRow("B changes nothing and closes last") << false << true;
    QTest::newRow("both change, A closes first") << true << true;
    QTest::newRow("both change, B closes first") << true << false;
}

// B started, then A, on one settings folder. A adds a favourite, B perhaps an Execute row: after
// each close the file holds exactly the changes made so far, whatever the order, and what
// neither changed is as it was.
void InstancesTest::aWindowWritesOnlyWhatItChanged() {
    QFETCH(bool, bChanges);
    QFETCH(bool, aClosesFirst);
    QTemporaryDir config;
    const QString path = config.filePath("quillpad.ini");
    writeAll(path, kShared);
    ModalAnswers answers(ModalAnswers::By::Keys);
    Instance b(config), a(config);
    QDir(a.project.path()).mkpath("proj");
    b.show();
    a.show();
    a.backToWindow();
    a.addToFavourites(2, a.path("proj"));
    QTRY_COMPARE(a.find<QMenu>("ProjectMenu")->actions().size(), 3);
    if (bChanges) {
        b.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.form.get()));
        b.typeIntoExecuteCell(2, Name, "Run");
        b.typeIntoExecuteCell(2, Executable, "./prog");
    }
    const QByteArray favouriteOfA = "/srv/a\n" + QFile::encodeName(a.path("proj/")) + "\n";
    const QByteArray rowOfB = "Compile 1 /p kelvra *.\nRun 0  ./prog \n";
    auto withChanges = [&](bool ofA, bool ofB) {
        QByteArray bytes = kShared;
        if (ofA) bytes.replace("/srv/a\n", favouriteOfA);
        if (ofB) bytes.replace("Compile 1 /p kelvra *.\n", rowOfB);
        return bytes;
    };
    bool aClosed = false, bClosed = false;
    for (Instance* window : aClosesFirst ? std::array{&a, &b} : std::array{&b, &a}) {
        window->form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window->form.get()));
        QVERIFY(window->form->close());
        (window == &a ? aClosed : bClosed) = true;
        QCOMPARE(readAll(path), withChanges(aClosed, bClosed && bChanges));
    }
    QCOMPARE(answers.seen.size(), 0);
}

QTEST_MAIN(InstancesTest)
#include "test_instances.moc"
