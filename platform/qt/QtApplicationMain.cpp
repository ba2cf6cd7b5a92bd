/*
 * Installs the Qt backend, sorts the command line into the tablet switch and the defaults'
 * arguments, then launches and runs the application until it quits.
 */
#include <QCoreApplication>
#include <QStringList>

#include "platform/foundation/NSUserDefaults.h"
#include "platform/qt/QtBackend.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIApplicationMain.h"

// This application names no classes here: the main interface file supplies the delegate.
int UIApplicationMain(int argc, char* argv[], const char*, const char*) {
    // Static because QApplication keeps a reference to the count for its whole life.
    static int storedArgc = argc;
    auto backend = std::make_unique<QtBackend>(storedArgc, argv);
    // Taken before the move below empties the unique_ptr.
    QtBackend* qt = backend.get();
    Backend::install(std::move(backend));

    UIUserInterfaceIdiom idiom = UIUserInterfaceIdiom::Phone;
    std::vector<std::string> arguments;
    // Read after the backend exists, as QApplication has by then removed the options Qt itself
    // understands.
    QStringList words = QCoreApplication::arguments();
    for (int i = 1; i < words.size(); ++i) {
        if (words[i] == "--tablet") {
            idiom = UIUserInterfaceIdiom::Pad;
        } else {
            arguments.push_back(words[i].toStdString());
        }
    }
    NSUserDefaults::setArguments(arguments);

    UIApplication& application = UIApplication::sharedApplication();
    application.setURLOpener(qt->desktopURLOpener());
    application.launch(idiom);
    int status = qt->run();
    application.terminate();
    Backend::install(nullptr);
    return status;
}
