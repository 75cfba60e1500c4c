/*
 * Starts the Qt application, shows its one main window and runs the event loop, whose result
 * becomes the exit code.
 */
#include "config_folder.h"
#include "form1.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    // Qt takes the rounding policy only before the application object exists.
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillpad"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Both folder trees start at the folder Quillpad was started in.
    TForm1 Form1(configFolder(), QDir::currentPath());
    Form1.placeOnScreen();
    Form1.show();
    return app.exec();
}
