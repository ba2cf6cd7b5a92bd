#include <QApplication>
#include <QFile>

#include "bench/BareWindow.h"
#include "bench/FirstFrameExit.h"

// The floor of the start-up figures, started the same way as the program and ended at its first
// frame:
//   bare_window WIDTH HEIGHT                          a label in a window of that size
//   bare_window WIDTH HEIGHT line|text FILE X Y W H   the file's UTF-8 text in a line edit or a
//                                                     plain text edit at that place
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    FirstFrameExit::install(application);
    QStringList words = QApplication::arguments();
    if (words.size() != 3 && words.size() != 9) return 2;
    QString text;
    QRect place;
    if (words.size() == 9) {
        QFile file(words[4]);
        if (!file.open(QIODevice::ReadOnly)) return 2;
        text = QString::fromUtf8(file.readAll());
        place = QRect(words[5].toInt(), words[6].toInt(), words[7].toInt(), words[8].toInt());
    }
    BareWindow bare(words[1].toInt(), words[2].toInt(), words.size() == 9 ? words[3] : "label", text, place);
    bare.window().show();
    return QApplication::exec();
}
