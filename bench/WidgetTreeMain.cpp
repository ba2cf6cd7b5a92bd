#include <QApplication>
#include <QFile>

#include "bench/FirstFrameExit.h"
#include "bench/WidgetTree.h"

// The second floor of the start-up figures: the widgets of the program's first frame built by
// plain Qt from their description (WidgetTree), started and ended as the program is:
//   widget_tree FILE
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    FirstFrameExit::install(application);
    if (argc != 2) return 2;
    QFile file(argv[1]);
    if (!file.open(QIODevice::ReadOnly)) return 2;
    std::unique_ptr<QWidget> window = WidgetTree::build(file.readAll());
    if (!window) return 2;
    window->show();
    return QApplication::exec();
}
