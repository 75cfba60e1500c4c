// Where the window opens: at 200,50 with 1800 by 925 pixels where the screen holds that, else
// inside the screen's available area. ctest runs it on offscreen screens of 1280x800, 1920x1080
// and 2560x1440.
#include "form1.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

// Checks the start position in two ways. The static TForm1::startGeometry is fed made-up screen
// areas and frame margins, one table row per run, and a real window is placed and shown on
// whatever screen the test runs on. Both require the window together with its frame to lie inside
// the available area. On narrower screens the second test takes its expected value from the same
// static function, so it relies on the table to prove that function right.
class WindowPlacementTest : public QObject {
    Q_OBJECT
  private slots:
    void startGeometry_data();
    void startGeometry();
    void theWindowOpensInsideThisScreen();
};

void WindowPlacementTest::startGeometry_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("placed"); // the client area
    const QRect designed(200, 50, 1800, 925);
    QTest::newRow("2560x1440 holds it") << QRect(0, 0, 2560, 1440) << QMargins() << designed;
    QTest::newRow("2560x1440 holds it with a frame")
        << QRect(0, 0, 2560, 1440) << QMargins(4, 30, 4, 4) << designed;
    QTest::newRow("1920x1080: moved left, same size")
        << QRect(0, 0, 1920, 1080) << QMargins() << QRect(120, 50, 1800, 925);
    // 1920 less 4 for the right border less 1800 gives x = 116.
    QTest::newRow("1920x1080 with a frame: its right edge at the screen's")
        << QRect(0, 0, 1920, 1080) << QMargins(4, 30, 4, 4) << QRect(116, 50, 1800, 925);
    // At y = 50 the frame would begin at 20, above the area's top at 40, so the client area starts
    // at 40 + 30 = 70.
    QTest::newRow("1920x1080 below a 40-pixel panel, with a frame")
        << QRect(0, 40, 1920, 1040) << QMargins(4, 30, 4, 4) << QRect(116, 70, 1800, 925);
    QTest::newRow("1280x800 below a 27-pixel panel: the whole area")
        << QRect(0, 27, 1280, 773) << QMargins() << QRect(0, 27, 1280, 773);
    QTest::newRow("1280x1024 with a frame: narrower, as high as designed")
        << QRect(0, 0, 1280, 1024) << QMargins(4, 30, 4, 4) << QRect(4, 50, 1272, 925);
    QTest::newRow("1366x768 with a frame")
        << QRect(0, 0, 1366, 768) << QMargins(4, 30, 4, 4) << QRect(4, 30, 1358, 734);
    // Positions count across the whole desktop: x = 200 lies left of this screen and becomes 1920,
    // while y = 50 already fits.
    QTest::newRow("a second screen to the right of the first")
        << QRect(1920, 0, 1280, 1024) << QMargins() << QRect(1920, 50, 1280, 925);
}

void WindowPlacementTest::startGeometry() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QRect, placed);
    QCOMPARE(TForm1::startGeometry(available, frame), placed);
    QVERIFY(available.contains(placed.marginsAdded(frame)));
}

void WindowPlacementTest::theWindowOpensInsideThisScreen() {
    // Declared before the form, so the folders are removed only after it is destroyed.
    QTemporaryDir config, project;
    TForm1 form(config.path(), project.path());
    form.placeOnScreen();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    const QRect designed(200, 50, 1800, 925);
    QVERIFY2(available.contains(form.frameGeometry()),
             qPrintable(QStringLiteral("the window's frame %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(form.frameGeometry().x())
                            .arg(form.frameGeometry().y())
                            .arg(form.frameGeometry().width())
                            .arg(form.frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    // Here 200 + 1800 just fits the width. The other branch needs the native window behind
    // windowHandle(), which exists once the form has been shown.
    if (available.width() >= 2000)
        QCOMPARE(form.geometry(), designed);
    else
        QCOMPARE(form.geometry(),
                 TForm1::startGeometry(available, form.windowHandle()->frameMargins()));
}

QTEST_MAIN(WindowPlacementTest)
#include "test_window.moc"
