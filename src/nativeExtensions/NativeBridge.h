#pragma once

#include "platform/ExtensionContext.h"

#include <memory>

/// What the bridges to the native viewers share. Destroying a bridge disposes of its context.
class NativeBridge : public QObject {
    Q_OBJECT
public:
    static bool isIOSCall();
    static bool isAndroidCall();
    static bool isNativeCallSupported() { return isIOSCall() || isAndroidCall(); }

signals:
    /// Only the iOS halves report this; on Android the app is activated again instead.
    void ModalViewClosed();

protected:
    NativeBridge(const char *extension, QString unsupportedMessage);

    /// True only when the native function answers with the Boolean true.
    bool call(const QString &function, const QStringList &arguments);
    /// A call that puts a full-screen viewer in front of the app.
    bool show(const QString &function, const QStringList &arguments);

private:
    std::unique_ptr<ExtensionContext> _context;
    QString _unsupportedMessage;
};
