// quillpad.ini: what a hand-written file gives, and the exact file written back at close.
#include "form1.h"
#include "modal_answers.h"
#include "settings_file.h"
#include "test_files.h"
#include "unprivileged.h"

#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <optional>

namespace {

const QByteArray kEmptySettings =
    "<Favourites>\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n</Build>\n";

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT
  private slots:
    void readAndWrittenBack_data();
    void readAndWrittenBack();
    void windowReadsAtStartAndWritesAtClose();
    void missingFileStartsEmptyAndIsCreatedAtClose();
    void badTabWidthsAreReportedAndNothingElseIsLost();
    void aFileThatCannotBeReadIsReportedAndNotWrittenOver_data();
    void aFileThatCannotBeReadIsReportedAndNotWrittenOver();
    void startUpFillsTheHelpRowsAndNamesTheControls();
};

void SettingsFileTest::readAndWrittenBack_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QStringList>("errors");

    const QByteArray canonical =
        "<Favourites>\n/home/ann/proj\n/srv/x  \n</Favourites>\n<TabWidth>\n4\n"
        "</TabWidth>\n<Build>\nCompile 1 /p kelvra *.\nRun 0 /p ./prog \n</Build>\n";
    QTest::newRow("a written file reads back to itself") << canonical << canonical << QStringList();
    QTest::newRow("tags in any case and after blanks")
        << QByteArray(
               "  <favourites>\n\t/a\n</x>\n <tabwidth>\n  8\n</>\n<BUILD>\nN 1 w e p\n</Build>\n")
        << QByteArray(
               "<Favourites>\n/a\n</Favourites>\n<TabWidth>\n8\n</TabWidth>\n<Build>\nN 1 w e p\n"
               "</Build>\n")
        << QStringList();
    QTest::newRow("a tag with trailing blanks is no tag")
        << QByteArray("<Favourites> \n/a\n</Favourites>\n<TabWidth>x\n3\n</TabWidth>\nend\n")
        << kEmptySettings << QStringList();
    QTest::newRow("any closing line ends a section")
        << QByteArray("<Favourites>\n/a\n</TabWidth>\n/b\n<Favourites>\n/c\n</\nend\n")
        << QByteArray("<Favourites>\n/a\n/c\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n</"
                      "Build>\n")
        << QStringList();
    QTest::newRow("one line gives nothing")
        << QByteArray("<Favourites>\n") << kEmptySettings << QStringList();
    QTest::newRow("a tag on the last line gives nothing")
        << QByteArray("<TabWidth>\n5\n</TabWidth>\n<Favourites>")
        << QByteArray(
               "<Favourites>\n</Favourites>\n<TabWidth>\n5\n</TabWidth>\n<Build>\n</Build>\n")
        << QStringList();
    QTest::newRow("the last line is never taken, so no closing line is needed")
        << QByteArray("<Favourites>\n/a\n/b\n")
        << QByteArray(
               "<Favourites>\n/a\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n</Build>\n")
        << QStringList();
    QTest::newRow("the last tab width wins")
        << QByteArray("<TabWidth>\n2\n3\n</TabWidth>\n<TabWidth>\n7\n</TabWidth>\n")
        << QByteArray(
               "<Favourites>\n</Favourites>\n<TabWidth>\n7\n</TabWidth>\n<Build>\n</Build>\n")
        << QStringList();
    QTest::newRow("an empty Build section unticks every row")
        << QByteArray("<Build>\nA 1 w e p\nB 1 w e p\n</Build>\n<Build>\n</Build>\n")
        << QByteArray(
               "<Favourites>\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\nA 0 w e p\n"
               "B 0 w e p\n</Build>\n")
        << QStringList();
    QTest::newRow("Build lines: empty fields, short lines, text after the fifth field")
        << QByteArray("<Build>\nA 1 /p kelvra \nB  /q\nC 1 w e p extra words\n</Build>\n")
        << QByteArray(
               "<Favourites>\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\nA 1 /p kelvra \n"
               "B  /q  \nC 1 w e p\n</Build>\n")
        << QStringList();
    QByteArray sixteenRows = "<Build>\n";
    QByteArray fifteenWritten;
    for (int row = 1; row <= 16; ++row) {
        sixteenRows += QByteArray("R") + QByteArray::number(row) + " 0 w e p\n";
        if (row <= 15) fifteenWritten += QByteArray("R") + QByteArray::number(row) + " 0 w e p\n";
    }
    QTest::newRow("the grid keeps fifteen rows")
        << sixteenRows + "</Build>\n"
        << QByteArray("<Favourites>\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n") +
               fifteenWritten + "</Build>\n"
        << QStringList();
    QTest::newRow("SelectRoot and - are no favourites")
        << QByteArray("<Favourites>\nSelectRoot\n-\n/a\n</Favourites>\n")
        << QByteArray(
               "<Favourites>\n/a\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n</Build>\n")
        << QStringList();
    QTest::newRow("a tab width that is no number is skipped and the reading goes on")
        << QByteArray(
               "<Favourites>\n/a\n</Favourites>\n<TabWidth>\nfour\n</TabWidth>\n<Favourites>\n/b\n"
               "</Favourites>\n")
        << QByteArray("<Favourites>\n/a\n/b\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n"
                      "</Build>\n")
        << QStringList{"line 5: Invalid numeric format: \"four\""};
    QTest::newRow("numbers past the range are skipped, the last good one kept")
        << QByteArray("<TabWidth>\n3\n99999999999999999999\n</TabWidth>\n<Build>\nB 1 w e p\n"
                      "</Build>\n<TabWidth>\n-99999999999999999999\n 2.5\n</TabWidth>\n"
                      "<Favourites>\n/c\n</Favourites>\n")
        << QByteArray("<Favourites>\n/c\n</Favourites>\n<TabWidth>\n3\n</TabWidth>\n<Build>\n"
                      "B 1 w e p\n</Build>\n")
        << QStringList{"line 3: Invalid numeric format: \"99999999999999999999\"",
                       "line 9: Invalid numeric format: \"-99999999999999999999\"",
                       "line 10: Invalid numeric format: \"2.5\""};
    QTest::newRow("the widest whole numbers are taken")
        << QByteArray("<TabWidth>\n-9223372036854775808\n9223372036854775807\n</TabWidth>\n")
        << QByteArray("<Favourites>\n</Favourites>\n<TabWidth>\n9223372036854775807\n</TabWidth>\n"
                      "<Build>\n</Build>\n")
        << QStringList();
}

void SettingsFileTest::readAndWrittenBack() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, written);
    QFETCH(QStringList, errors);
    const SettingsReadResult read = parseSettingsFile(input);
    QCOMPARE(read.errors, errors);
    QVERIFY(read.fileRead);
    QCOMPARE(formatSettingsFile(read.settings), written);
}

void SettingsFileTest::windowReadsAtStartAndWritesAtClose() {
    QTemporaryDir config;
    writeAll(config.filePath("quillpad.ini"),
             "junk before\n <FAVOURITES>\n/home/ann/proj\n/srv/with trailing  \n</FAVOURITES>\n"
             "<tabwidth>\n 2\n</tabwidth>\n<Build>\nCompile 1 /home/ann/proj kelvra *.\n"
             "Open 0 /tmp zsh Safari\nList 1  ls \n</Build>\nnot interpreted\n");
    {
        TForm1 form(config.path(), config.path());
        QStringList menu;
        for (QAction* item : form.findChild<QMenu*>("ProjectMenu")->actions())
            menu << item->text();
        QCOMPARE(menu, (QStringList{"SelectRoot", "/home/ann/proj", "/srv/with trailing  "}));
        QCOMPARE(form.state.TABWIDTH, 2);
        auto* grid = form.findChild<QTableWidget*>("RunExtGrid");
        QStringList firstRow;
        for (int column = 0; column < 5; ++column)
            firstRow << grid->item(0, column)->text();
        QCOMPARE(firstRow, (QStringList{"Compile", "1", "/home/ann/proj", "kelvra", "*."}));
        QCOMPARE(grid->item(2, 2)->text(), QString());
        QVERIFY(form.close());
    }
    QCOMPARE(
        readAll(config.filePath("quillpad.ini")),
        QByteArray(
            "<Favourites>\n/home/ann/proj\n/srv/with trailing  \n</Favourites>\n<TabWidth>\n2\n"
            "</TabWidth>\n<Build>\nCompile 1 /home/ann/proj kelvra *.\nOpen 0 /tmp zsh Safari\n"
            "List 1  ls \n</Build>\n"));
}

void SettingsFileTest::missingFileStartsEmptyAndIsCreatedAtClose() {
    QTemporaryDir home;
    const QString config = home.filePath("not/yet/made");
    ModalAnswers answers;
    {
        TForm1 form(config, home.path());
        QVERIFY(form.close());
    }
    QCOMPARE(answers.seen.size(), 0);
    QCOMPARE(readAll(config + "/quillpad.ini"), kEmptySettings);
}

void SettingsFileTest::badTabWidthsAreReportedAndNothingElseIsLost() {
    QTemporaryDir config;
    const QString path = config.filePath("quillpad.ini");
    const QByteArray written =
        "<Favourites>\n/a\n/b\n</Favourites>\n<TabWidth>\n4\n</TabWidth>\n<Build>\n"
        "Compile 1 /p kelvra *.\nRun 0 /p ./prog \n</Build>\n";
    // The file as written at close, with a bad width before the good one and another after it.
    writeAll(path, "<Favourites>\n/a\n/b\n</Favourites>\n<TabWidth>\n99999999999999999999\n4\n"
                   "wide\n</TabWidth>\n<Build>\nCompile 1 /p kelvra *.\nRun 0 /p ./prog \n"
                   "</Build>\n");
    ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    {
        TForm1 form(config.path(), config.path());
        form.show();
        QTRY_COMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].objectName, QString("ErrorDlg"));
        QCOMPARE(answers.seen[0].text,
                 path + ": line 6: Invalid numeric format: \"99999999999999999999\"\n" + path +
                     ": line 8: Invalid numeric format: \"wide\"");
        QCOMPARE(form.findChild<QMenu*>("ProjectMenu")->actions().size(), 3);
        QCOMPARE(form.state.TABWIDTH, 4);
        QCOMPARE(form.findChild<QTableWidget*>("HelpGrid1")->item(0, 0)->text(), QString("F1"));
        QCOMPARE(form.state.PWD, QDir::currentPath());
        QVERIFY(form.close());
    }
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(readAll(path), written);

    // Started again, the file reads without a fault and is written back as it is.
    {
        TForm1 form(config.path(), config.path());
        form.show();
        QVERIFY(form.close());
    }
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(readAll(path), written);
}

void SettingsFileTest::aFileThatCannotBeReadIsReportedAndNotWrittenOver_data() {
    QTest::addColumn<bool>("linkLoop"); // else a file the user may write but not read
    QTest::addColumn<QString>("reason");
    QTest::newRow("a link to itself") << true << "Too many levels of symbolic links";
    QTest::newRow("no read permission") << false << "Permission denied";
}

void SettingsFileTest::aFileThatCannotBeReadIsReportedAndNotWrittenOver() {
    QFETCH(bool, linkLoop);
    QFETCH(QString, reason);
    QTemporaryDir config;
    const QString path = config.filePath("quillpad.ini");
    const QByteArray name = QFile::encodeName(path);
    const QByteArray kept = "<Favourites>\n/a\n</Favourites>\n";
    QVERIFY(::chown(QFile::encodeName(config.path()).constData(), testUser(), gid_t(-1)) == 0);
    if (linkLoop) {
        QVERIFY(QFile::link("quillpad.ini", path));
    } else {
        writeAll(path, kept);
        QVERIFY(::chown(name.constData(), testUser(), gid_t(-1)) == 0);
        QVERIFY(::chmod(name.constData(), 0200) == 0);
    }
    ModalAnswers answers;
    answers.press(QMessageBox::Ok).press(QMessageBox::Ok);
    {
        std::optional<TForm1> form;
        {
            Unprivileged user;
            if (!user.dropped) QSKIP("running as root, the test cannot take the user nobody");
            form.emplace(config.path(), config.path());
        }
        form->show();
        QTRY_COMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].objectName, QString("ErrorDlg"));
        QCOMPARE(answers.seen[0].text, path + ": " + reason);
        // Start-up completes with empty settings.
        QCOMPARE(form->findChild<QMenu*>("ProjectMenu")->actions().size(), 1);
        QCOMPARE(form->state.PWD, QDir::currentPath());
        form->findChild<QMenu*>("ProjectMenu")->addAction("/added");
        Unprivileged user;
        QVERIFY(form->close());
    }
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[1].objectName, QString("ErrorDlg"));
    QCOMPARE(answers.seen[1].text,
             path + ": it could not be read at start, so it was not written; the favourites, "
                    "tab width and Execute rows of this session are not kept");
    if (linkLoop) {
        QCOMPARE(QFile::symLinkTarget(path), path);
    } else {
        QCOMPARE(readAll(path), kept);
        QCOMPARE(QFileInfo(path).permissions() & QFileDevice::ReadOwner,
                 QFileDevice::Permissions());
    }
    QCOMPARE(QDir(config.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"quillpad.ini"});
}

void SettingsFileTest::startUpFillsTheHelpRowsAndNamesTheControls() {
    QTemporaryDir config;
    TForm1 form(config.path(), config.path());
    QCOMPARE(form.windowTitle(), QString("Quillpad"));
    auto* help = form.findChild<QTableWidget*>("HelpGrid1");
    QCOMPARE(help->rowCount(), 31);
    const QList<std::pair<int, QStringList>> rows = {
        {1, {"F1", "Displays the Project/File Trees"}},
        {5, {"Ctrl+S", "Save"}},
        {6, {"Ctrl+Shift+S", "Save As"}},
        {21, {"Ctrl+Alt+C", "Compare Files"}},
        {22, {"", ""}},
    };
    for (const auto& [row, texts] : rows)
        QCOMPARE((QStringList{help->item(row - 1, 0)->text(), help->item(row - 1, 1)->text()}),
                 texts);
    for (const char* name : {"MainMenu1",
                             "ProjectMenu",
                             "PanelA",
                             "Left_PageControl",
                             "Left_TabSheet1",
                             "ShellTreeView1",
                             "ShellTreeView2",
                             "PanelA3",
                             "B_Edit",
                             "B_Copy",
                             "B_Move",
                             "B_MkDir",
                             "B_Delete",
                             "Left_TabSheet2",
                             "CodeView",
                             "PanelB",
                             "Edit_PageControl",
                             "Splitter1",
                             "PanelC",
                             "PanelC2",
                             "SC0",
                             "SC7",
                             "TerminalOut",
                             "TerminalIn",
                             "PanelD",
                             "Tools_PageControl",
                             "Tools_Find",
                             "Tools_Navigate",
                             "Tools_Execute",
                             "Tools_Output",
                             "Tools_Help",
                             "RunExtGrid",
                             "HelpGrid1"})
        QVERIFY2(form.findChild<QObject*>(name), name);
    QVERIFY(!form.findChild<QWidget*>("PanelD")->isVisibleTo(&form));
    QVERIFY(!form.findChild<QWidget*>("SC0")->isVisibleTo(&form));
    QCOMPARE(form.state.ACTIVETREE, 2);
    QCOMPARE(form.findChild<QPlainTextEdit*>("TerminalOut")->toPlainText(),
             "Stdout\n" + QDir::currentPath());
}

QTEST_MAIN(SettingsFileTest)
#include "test_settings.moc"
