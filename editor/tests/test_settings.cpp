// quillpad.ini: what a hand-written file gives, and the exact file written back at close.
#include "editor_tab.h"
#include "folder_tree.h"
#include "form1.h"
#include "modal_answers.h"
#include "settings_file.h"
#include "source_edit.h"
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

// Settings that hold nothing are still written as three sections in fixed order, with the tab
// width as 0 rather than left out. Table rows whose input yields nothing expect these bytes, and
// so does the file created at close where there was none.
const QByteArray kEmptySettings =
    "<Favourites>\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n</Build>\n";

// Where a reported text names the settings file's path, which a test's data does not know.
const QString kPathMark = QStringLiteral("<path>");

// The bytes of a literal, null bytes included.
template <qsizetype N> QByteArray bytesOf(const char (&literal)[N]) {
    // N counts the null that ends the literal, hence N - 1. An array built from the pointer alone
    // would end at the first null: the eleven bytes of the ELF row below would shrink to seven.
    return QByteArray(literal, N - 1);
}

} // namespace

// The tests work at two levels. readAndWrittenBack calls the parser and the formatter directly;
// the others start a TForm1 on a temporary config folder and, apart from the start-up test, close
// it and look at the file on disk. ModalAnswers holds the presses queued in advance and records
// each message in seen, so it is set up before the form whose messages it has to answer.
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
    void aFavouriteThatIsNotUtf8KeepsItsBytesThroughTheWindow();
    void aFileTakenInPartIsKeptUnlessASettingChanges_data();
    void aFileTakenInPartIsKeptUnlessASettingChanges();
};

// Qt Test calls this once and then runs readAndWrittenBack for each row. Line numbers in the
// expected errors count from 1 and include the tag lines, so adding a line to an input shifts the
// numbers after it.
void SettingsFileTest::readAndWrittenBack_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QStringList>("errors");
    // This is not the same as an empty error list. A refused tab width is reported and still
    // leaves the reading whole, while a reported missing closing line, bytes that are not text or
    // rows past the grid make it a part.
    QTest::addColumn<bool>("whole"); // every line was taken as it stands

    // The blanks at line ends matter: the two after /srv/x belong to the favourite, and the one
    // after ./prog shows that the fifth field of that Build line is empty.
    const QByteArray canonical =
        "<Favourites>\n/home/ann/proj\n/srv/x  \n</Favourites>\n<TabWidth>\n4\n"
        "</TabWidth>\n<Build>\nCompile 1 /p kelvra *.\nRun 0 /p ./prog \n</Build>\n";
    QTest::newRow("a written file reads back to itself")
        << canonical << canonical << QStringList() << true;
    // Blanks before a value are dropped as well as those before a tag: a tab and /a gives /a, and
    // two blanks and 8 gives 8. The closing lines </x> and </> name no section and still close
    // one.
    QTest::newRow("tags in any case and after blanks")
        << QByteArray(
               "  <favourites>\n\t/a\n</x>\n <tabwidth>\n  8\n</>\n<BUILD>\nN 1 w e p\n</Build>\n")
        << QByteArray(
               "<Favourites>\n/a\n</Favourites>\n<TabWidth>\n8\n</TabWidth>\n<Build>\nN 1 w e p\n"
               "</Build>\n")
        << QStringList() << true;
    // Since neither line opens a section, /a and 3 lie outside any section. Such lines are passed
    // over without an error, and the reading still counts as whole.
    QTest::newRow("a tag with trailing blanks is no tag")
        << QByteArray("<Favourites> \n/a\n</Favourites>\n<TabWidth>x\n3\n</TabWidth>\nend\n")
        << kEmptySettings << QStringList() << true;
    // The first section ends at </TabWidth>, so /b falls between sections and is dropped. The
    // second Favourites section adds to the first instead of replacing it, which leaves /a and /c,
    // and the two characters </ are enough to close it.
    QTest::newRow("any closing line ends a section")
        << QByteArray("<Favourites>\n/a\n</TabWidth>\n/b\n<Favourites>\n/c\n</\nend\n")
        << QByteArray("<Favourites>\n/a\n/c\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n</"
                      "Build>\n")
        << QStringList() << true;
    QTest::newRow("one line gives nothing")
        << QByteArray("<Favourites>\n") << kEmptySettings << QStringList() << true;
    // The last line is not looked at as a tag either, so no section is opened here and there is no
    // missing closing line to report. The width 5 was complete before it.
    QTest::newRow("a tag on the last line gives nothing")
        << QByteArray("<TabWidth>\n5\n</TabWidth>\n<Favourites>")
        << QByteArray(
               "<Favourites>\n</Favourites>\n<TabWidth>\n5\n</TabWidth>\n<Build>\n</Build>\n")
        << QStringList() << true;
    QTest::newRow("the last line is never taken, so no closing line is needed")
        << QByteArray("<Favourites>\n/a\n/b\n")
        << QByteArray(
               "<Favourites>\n/a\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n</Build>\n")
        << QStringList{"line 1: <Favourites> has no closing line: it was read to the end of the "
                       "file, and its last line, line 3 \"/b\", was not taken"}
        << false;
    QTest::newRow("the last tab width wins")
        << QByteArray("<TabWidth>\n2\n3\n</TabWidth>\n<TabWidth>\n7\n</TabWidth>\n")
        << QByteArray(
               "<Favourites>\n</Favourites>\n<TabWidth>\n7\n</TabWidth>\n<Build>\n</Build>\n")
        << QStringList() << true;
    // The first section ticks A and B. The second one holds no rows, yet its opening alone sets
    // both ticks to 0; names and the other fields stay, so the rows are written back with 0 in the
    // second place.
    QTest::newRow("an empty Build section unticks every row")
        << QByteArray("<Build>\nA 1 w e p\nB 1 w e p\n</Build>\n<Build>\n</Build>\n")
        << QByteArray(
               "<Favourites>\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\nA 0 w e p\n"
               "B 0 w e p\n</Build>\n")
        << QStringList() << true;
    // Each single blank parts two fields. In "B  /q" the two blanks enclose an empty second field,
    // /q is the third, and the missing fourth and fifth are written as empty, which gives the two
    // blanks at the end. Words after the fifth field are dropped without an error.
    QTest::newRow("Build lines: empty fields, short lines, text after the fifth field")
        << QByteArray("<Build>\nA 1 /p kelvra \nB  /q\nC 1 w e p extra words\n</Build>\n")
        << QByteArray(
               "<Favourites>\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\nA 1 /p kelvra \n"
               "B  /q  \nC 1 w e p\n</Build>\n")
        << QStringList() << true;
    QByteArray sixteenRows = "<Build>\n";
    QByteArray fifteenWritten;
    // Row n stands on line n + 1, below the opening tag. The expected text stops at R15, and the
    // row of a hundred lines further down uses the same fifteen.
    for (int row = 1; row <= 16; ++row) {
        sixteenRows += QByteArray("R") + QByteArray::number(row) + " 0 w e p\n";
        if (row <= 15) fifteenWritten += QByteArray("R") + QByteArray::number(row) + " 0 w e p\n";
    }
    QTest::newRow("the grid keeps fifteen rows")
        << sixteenRows + "</Build>\n"
        << QByteArray("<Favourites>\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n") +
               fifteenWritten + "</Build>\n"
        << QStringList{"line 17: the Execute table holds 15 rows; the Build rows past them were "
                       "not taken"}
        << false;
    QByteArray hundredRows = "<Build>\n";
    for (int row = 1; row <= 100; ++row)
        hundredRows += QByteArray("R") + QByteArray::number(row) + " 0 w e p\n";
    QTest::newRow("a hundred Build rows")
        << hundredRows + "</Build>\n"
        << QByteArray("<Favourites>\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n") +
               fifteenWritten + "</Build>\n"
        << QStringList{"lines 17 to 101: the Execute table holds 15 rows; the Build rows past "
                       "them were not taken"}
        << false;
    // The first path holds bytes that cannot occur in UTF-8 and ends in a lead byte with nothing
    // after it; the second is valid. Both must come back byte for byte, because a path on disk is
    // bytes and a replaced character would name another file.
    QTest::newRow("a favourite that is not UTF-8 keeps its bytes")
        << QByteArray("<Favourites>\n/tmp/\xFF\xFE\xC3\n/t\xC3\xA9\n</Favourites>\n")
        << QByteArray("<Favourites>\n/tmp/\xFF\xFE\xC3\n/t\xC3\xA9\n</Favourites>\n<TabWidth>\n0\n"
                      "</TabWidth>\n<Build>\n</Build>\n")
        << QStringList() << true;
    // The number itself can be read, so the message adds why it is refused. The 3 before it stays
    // in force.
    QTest::newRow("a negative tab width is skipped")
        << QByteArray("<TabWidth>\n3\n-4\n</TabWidth>\n")
        << QByteArray(
               "<Favourites>\n</Favourites>\n<TabWidth>\n3\n</TabWidth>\n<Build>\n</Build>\n")
        << QStringList{"line 3: Invalid numeric format: \"-4\" (a tab width is not negative)"}
        << true;
    QTest::newRow("closing lines missing: each section ends where the next begins")
        << QByteArray("<Favourites>\n/tmp\n/var\n<TabWidth>\n4\n<Build>\nB 1 . make x\n")
        << QByteArray("<Favourites>\n/tmp\n/var\n</Favourites>\n<TabWidth>\n4\n</TabWidth>\n"
                      "<Build>\n</Build>\n")
        << QStringList{"line 1: <Favourites> has no closing line before line 4, where <TabWidth> "
                       "begins; it was read up to there",
                       "line 4: <TabWidth> has no closing line before line 6, where <Build> "
                       "begins; it was read up to there",
                       "line 6: <Build> has no closing line: it was read to the end of the file, "
                       "and its last line, line 7 \"B 1 . make x\", was not taken"}
        << false;
    // No value is lost here: the width and both rows are written back. The reading is still a
    // part, since an end taken from the next tag is enough for that.
    QTest::newRow("no closing line between the tab width and the Build rows")
        << QByteArray("<TabWidth>\n4\n<Build>\nA 1 . make a\nB 0 . make b\n</Build>\n")
        << QByteArray("<Favourites>\n</Favourites>\n<TabWidth>\n4\n</TabWidth>\n<Build>\n"
                      "A 1 . make a\nB 0 . make b\n</Build>\n")
        << QStringList{"line 1: <TabWidth> has no closing line before line 3, where <Build> "
                       "begins; it was read up to there"}
        << false;
    // The message quotes the tag that ended the section as the file spells it, <tabwidth>, but
    // without the blanks before it.
    QTest::newRow("no closing line between the favourites and the tab width, tags in any case")
        << QByteArray("<Favourites>\n/tmp\n  <tabwidth>\n4\n</TabWidth>\n")
        << QByteArray("<Favourites>\n/tmp\n</Favourites>\n<TabWidth>\n4\n</TabWidth>\n"
                      "<Build>\n</Build>\n")
        << QStringList{"line 1: <Favourites> has no closing line before line 3, where <tabwidth> "
                       "begins; it was read up to there"}
        << false;
    // With a blank after it the tag is an ordinary line, and inside Favourites an ordinary line is
    // a favourite. It is kept with its blank, so the file reads the same the next time.
    QTest::newRow("a tag with more on its line does not end a section")
        << QByteArray("<Favourites>\n/tmp\n<TabWidth> \n</Favourites>\n")
        << QByteArray("<Favourites>\n/tmp\n<TabWidth> \n</Favourites>\n<TabWidth>\n0\n"
                      "</TabWidth>\n<Build>\n</Build>\n")
        << QStringList() << true;
    // The section is open at the end of the file, but the line not taken is blank. No error is
    // given and the reading stays whole, so the file may be written again at close.
    QTest::newRow("a blank last line of an open section loses nothing")
        << QByteArray("<Build>\nB 1 . make x\n\n")
        << QByteArray("<Favourites>\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n"
                      "B 1 . make x\n</Build>\n")
        << QStringList() << true;
    // The literal is split after \x7F because a hex escape takes in all the hex digits that follow
    // it, and E is one.
    QTest::newRow("binary bytes on one line")
        << bytesOf("\x7F"
                   "ELF\x02\x01\x01\0\0\xFF\xFE")
        << kEmptySettings << QStringList{"line 1 holds bytes that are not text; it was not taken"}
        << false;
    QTest::newRow("binary bytes among the lines")
        << bytesOf("<Build>\nB 1 . make x\n\xFF\xFE\n</Build>\n<Tab\0Width>\n4\n"
                   "</TabWidth>\n\xC3\n")
        << QByteArray("<Favourites>\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n"
                      "B 1 . make x\n</Build>\n")
        << QStringList{"line 3 and 2 more lines hold bytes that are not text; they were not taken"}
        << false;
    // SelectRoot is the text of the menu's own first entry. Both lines are dropped without an
    // error and without making the reading a part.
    QTest::newRow("SelectRoot and - are no favourites")
        << QByteArray("<Favourites>\nSelectRoot\n-\n/a\n</Favourites>\n")
        << QByteArray(
               "<Favourites>\n/a\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n</Build>\n")
        << QStringList() << true;
    QTest::newRow("a tab width that is no number is skipped and the reading goes on")
        << QByteArray(
               "<Favourites>\n/a\n</Favourites>\n<TabWidth>\nfour\n</TabWidth>\n<Favourites>\n/b\n"
               "</Favourites>\n")
        << QByteArray("<Favourites>\n/a\n/b\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n"
                      "</Build>\n")
        << QStringList{"line 5: Invalid numeric format: \"four\""} << true;
    QTest::newRow("numbers past the range are skipped, the last good one kept")
        << QByteArray("<TabWidth>\n3\n99999999999999999999\n</TabWidth>\n<Build>\nB 1 w e p\n"
                      "</Build>\n<TabWidth>\n-99999999999999999999\n 2.5\n</TabWidth>\n"
                      "<Favourites>\n/c\n</Favourites>\n")
        << QByteArray("<Favourites>\n/c\n</Favourites>\n<TabWidth>\n3\n</TabWidth>\n<Build>\n"
                      "B 1 w e p\n</Build>\n")
        << QStringList{"line 3: Invalid numeric format: \"99999999999999999999\"",
                       "line 9: Invalid numeric format: \"-99999999999999999999\"",
                       "line 10: Invalid numeric format: \"2.5\""}
        << true;
    // These are the two ends of the signed 64-bit range. The lower one can be read and is then
    // refused for its sign, so it gets the remark that the number one row up does not. The upper
    // one must come back digit for digit.
    QTest::newRow("the widest whole number is taken, the most negative one refused")
        << QByteArray("<TabWidth>\n-9223372036854775808\n9223372036854775807\n</TabWidth>\n")
        << QByteArray("<Favourites>\n</Favourites>\n<TabWidth>\n9223372036854775807\n</TabWidth>\n"
                      "<Build>\n</Build>\n")
        << QStringList{"line 2: Invalid numeric format: \"-9223372036854775808\" (a tab width is "
                       "not negative)"}
        << true;
}

// No window and no file take part, so a failing row points to parseSettingsFile or
// formatSettingsFile. The settings are formatted in rows with errors too, which shows what was
// kept beside the fault.
void SettingsFileTest::readAndWrittenBack() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, written);
    QFETCH(QStringList, errors);
    QFETCH(bool, whole);
    const SettingsReadResult read = parseSettingsFile(input);
    QCOMPARE(read.errors, errors);
    QCOMPARE(read.taken, whole ? SettingsTaken::Whole : SettingsTaken::Part);
    QCOMPARE(formatSettingsFile(read.settings), written);
}

// The lines outside the sections and the spelling of the tags are gone after the close: the file
// is written anew from the window's settings, not patched. No setting changes here, so a file read
// whole is written in any case.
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
        // SelectRoot comes first and is not a favourite, so it must not turn up in the file. The
        // two blanks at the end of the second path survive in the menu text.
        QCOMPARE(menu, (QStringList{"SelectRoot", "/home/ann/proj", "/srv/with trailing  "}));
        QCOMPARE(form.state.TABWIDTH, 2);
        auto* grid = form.findChild<QTableWidget*>("RunExtGrid");
        QStringList firstRow;
        for (int column = 0; column < 5; ++column)
            firstRow << grid->item(0, column)->text();
        QCOMPARE(firstRow, (QStringList{"Compile", "1", "/home/ann/proj", "kelvra", "*."}));
        // The third Build line has two blanks after its 1, so its folder field is empty. The cell
        // must hold an item with empty text.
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
    // Neither this folder nor the two above it exist, so the close has to make the whole path
    // before it can write the file.
    const QString config = home.filePath("not/yet/made");
    ModalAnswers answers;
    {
        TForm1 form(config, home.path());
        QVERIFY(form.close());
    }
    // A file that is missing is no fault: nothing is shown at start or at close, unlike a file
    // that is there but cannot be read.
    QCOMPARE(answers.seen.size(), 0);
    QCOMPARE(readAll(config + "/quillpad.ini"), kEmptySettings);
}

void SettingsFileTest::badTabWidthsAreReportedAndNothingElseIsLost() {
    QTemporaryDir config;
    const QString path = config.filePath("quillpad.ini");
    // The bad lines are absent from this text. A refused width does not make the reading a part,
    // so the close writes the file and drops them.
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
        // The message may come from the event loop after show(), so the check waits for it. Both
        // faults are in one message, a line for each with the path in front.
        QTRY_COMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].objectName, QString("ErrorDlg"));
        QCOMPARE(answers.seen[0].text,
                 path + ": line 6: Invalid numeric format: \"99999999999999999999\"\n" + path +
                     ": line 8: Invalid numeric format: \"wide\"");
        // Three entries are SelectRoot, /a and /b. Together with the help row and the working
        // folder they show that start-up went on to its end after the faults.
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
    // The user the form runs as must own the folder. Otherwise the file could stay unchanged
    // merely because that user may not write there, and the test would prove nothing. The group id
    // of -1 leaves the group as it is.
    QVERIFY(::chown(QFile::encodeName(config.path()).constData(), testUser(), gid_t(-1)) == 0);
    if (linkLoop) {
        // The target is relative to the link's own folder, so the link leads to itself and opening
        // it fails.
        QVERIFY(QFile::link("quillpad.ini", path));
    } else {
        writeAll(path, kept);
        QVERIFY(::chown(name.constData(), testUser(), gid_t(-1)) == 0);
        // The owner may write but not read. Opening the file for writing would succeed, so its
        // bytes survive only if the window decides not to write. The mode is set last, after the
        // contents are in place.
        QVERIFY(::chmod(name.constData(), 0200) == 0);
    }
    ModalAnswers answers;
    // One press is for the message at start, the other for the message at close.
    answers.press(QMessageBox::Ok).press(QMessageBox::Ok);
    {
        std::optional<TForm1> form;
        {
            // Root may read a file whatever its mode, so the form has to read its settings as
            // another user. The optional lets it be built inside this block and still be used
            // after it.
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
        // Even a changed setting is not written after a failed read. This differs from a file
        // taken in part, where a change does cause the file to be written.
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
        // The owner still lacks read permission, so no new file with ordinary permissions has been
        // put in its place.
        QCOMPARE(QFileInfo(path).permissions() & QFileDevice::ReadOwner,
                 QFileDevice::Permissions());
    }
    // No temporary or backup file may be left beside it. QDir::System is needed for the first row,
    // since Qt lists a link that leads nowhere only with that filter.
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
    // Row numbers count from 1 here, while the grid counts from 0. Row 22 is an empty row, but its
    // cells hold items.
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
    // The form is not shown in this test, so isVisible() would be false for every control.
    // isVisibleTo() tells whether the control would appear once the form does.
    QVERIFY(!form.findChild<QWidget*>("PanelD")->isVisibleTo(&form));
    QVERIFY(!form.findChild<QWidget*>("SC0")->isVisibleTo(&form));
    QCOMPARE(form.state.ACTIVETREE, 2);
    QCOMPARE(form.findChild<QPlainTextEdit*>("TerminalOut")->toPlainText(),
             "Stdout\n" + QDir::currentPath());
}

void SettingsFileTest::aFavouriteThatIsNotUtf8KeepsItsBytesThroughTheWindow() {
    QTemporaryDir config;
    const QString path = config.filePath("quillpad.ini");
    const QByteArray written = "<Favourites>\n/tmp/\xFF\xFE\xC3\n/home/ann\n</Favourites>\n"
                               "<TabWidth>\n4\n</TabWidth>\n<Build>\n</Build>\n";
    writeAll(path, written);
    ModalAnswers answers;
    {
        TForm1 form(config.path(), config.path());
        form.show();
        QVERIFY(form.close());
    }
    QCOMPARE(readAll(path), written);
    // A favourite added in the window is written after it.
    {
        TForm1 form(config.path(), config.path());
        // The favourites written at close come from the entries of this menu, so a new entry is
        // all it takes to add one. It goes after those read from the file.
        form.findChild<QMenu*>("ProjectMenu")->addAction("/srv/new/");
        QVERIFY(form.close());
    }
    QCOMPARE(readAll(path), QByteArray(written).replace("/home/ann\n", "/home/ann\n/srv/new/\n"));
    QCOMPARE(answers.seen.size(), 0);
}

void SettingsFileTest::aFileTakenInPartIsKeptUnlessASettingChanges_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reported"); // after the path; kPathMark stands for it further on
    QTest::newRow("closing lines missing")
        << QByteArray("<Favourites>\n/tmp\n/var\n<TabWidth>\n4\n<Build>\nB 1 . make x\n")
        << "line 1: <Favourites> has no closing line before line 4, where <TabWidth> begins; it "
           "was read up to there\n" +
               kPathMark +
               ": line 4: <TabWidth> has no closing line before line 6, where <Build> begins; it "
               "was read up to there\n" +
               kPathMark +
               ": line 6: <Build> has no closing line: it was read to the end of the file, and "
               "its last line, line 7 \"B 1 . make x\", was not taken";
    // The start unticks a row whose Shortcut is not "1" or that has no Name: its own doing, no
    // setting the user changed.
    QTest::newRow("closing line missing, rows the start unticks")
        << QByteArray("<Build>\nB 2 . make x\n 1 . make y\nC 1 . make z\n")
        << "line 1: <Build> has no closing line: it was read to the end of the file, and its "
           "last line, line 4 \"C 1 . make z\", was not taken";
    QTest::newRow("binary garbage")
        << bytesOf("\x7F"
                   "ELF\x02\x01\x01\0\0\n\xFF\xFE\n")
        << "line 1 and 1 more lines hold bytes that are not text; they were not taken";
    QByteArray rows = "<Build>\n";
    for (int row = 1; row <= 100; ++row)
        rows += "R" + QByteArray::number(row) + " 0 . /bin/true x\n";
    QTest::newRow("a hundred Build rows")
        << rows + "</Build>\n"
        << "lines 17 to 101: the Execute table holds 15 rows; the Build rows past them were not "
           "taken";
}

// Reported at start with the path and what was not taken; closed unchanged (with a file open),
// the file stays as written; once a setting changes, the window's settings are written.
void SettingsFileTest::aFileTakenInPartIsKeptUnlessASettingChanges() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reported);
    QTemporaryDir config;
    const QString path = config.filePath("quillpad.ini");
    writeAll(path, bytes);
    ModalAnswers answers;
    // Each of the two windows below shows one message at start, and neither may show one at close.
    answers.press(QMessageBox::Ok).press(QMessageBox::Ok);
    {
        TForm1 form(config.path(), config.path());
        form.show();
        QTRY_COMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].objectName, QString("ErrorDlg"));
        // The reported text carries the mark where a second or third error names the path again.
        // replace() changes the string it is called on, so it works on a copy.
        QCOMPARE(answers.seen[0].text,
                 path + ": " + QString(reported).replace(kPathMark, path) + "\n" + path +
                     ": it is kept as it is at close unless a setting is changed");
        // A file opened changes no setting.
        QVERIFY(form.findChild<FolderTree*>("ShellTreeView2")->selectPath(path));
        // X_EDIT opens the selection of the tree that ACTIVETREE names, here the one where the
        // path was just selected. The file opened is quillpad.ini itself.
        form.state.ACTIVETREE = 2;
        form.X_EDIT();
        // An unmodified tab raises no question when the window closes, so the one press still
        // queued is left for the second window.
        QCOMPARE(form.tabAt(0)->editor()->document()->isModified(), false);
        QVERIFY(form.close());
    }
    QCOMPARE(readAll(path), bytes);
    QCOMPARE(answers.seen.size(), 1);
    {
        TForm1 form(config.path(), config.path());
        form.show();
        // The first close left the file as it was, so the second start finds the same faults and
        // reports them again.
        QTRY_COMPARE(answers.seen.size(), 2);
        // The width read from the rows' files is 4 or 0, so 2 is a change in every case.
        form.state.TABWIDTH = 2;
        QVERIFY(form.close());
    }
    // The new file now reads as whole: what was not taken at start is gone, and the user was told
    // of it beforehand.
    const SettingsReadResult again = parseSettingsFile(readAll(path));
    QCOMPARE(again.taken, SettingsTaken::Whole);
    QCOMPARE(again.settings.tabWidth, 2);
    QCOMPARE(answers.seen.size(), 2);
}

QTEST_MAIN(SettingsFileTest)
#include "test_settings.moc"
