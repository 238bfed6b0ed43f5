// The reference: a Qt Quick window of a phone's size with one label.
#include "Report.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(
        "import QtQuick\nWindow { width: 360; height: 720; visible: true; Text { text: 'Hello' } }");

    // loadData creates the window from the inline text before it returns, so the list of root
    // objects has its first entry here. The connection is made before exec runs the event loop, so
    // the first swapped frame isn't missed.
    QObject::connect(qobject_cast<QQuickWindow *>(engine.rootObjects().first()), &QQuickWindow::frameSwapped,
                     [] {
                         Report::figure("firstFrameAt", Report::nowMs());
                         Report::figure("peakMemory", Report::memoryMb("VmHWM"));
                         QCoreApplication::exit();
                     });
    return QGuiApplication::exec();
}
