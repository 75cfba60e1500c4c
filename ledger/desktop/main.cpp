// Tallybook: `tallybook [YEAR]` in the books' folder loads the financial year (from the argument,
// or today's date) and opens the main window.
#include "main_window.h"
#include "unit0.h"
#include "windows.h"

#include "start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    kv_init(argc, argv);
    // The application comes first: the load's messages are dialogs too.
    QApplication app(argc, argv);
    if (const std::optional<int> stop = unit0::L0_Initialisation(app.arguments())) return *stop;
    createWindows();
    Tmen1* main = windows().men1;
    QObject::connect(main, &Tmen1::closed, &app, &QApplication::quit);
    main->show();
    return app.exec();
}
