/*
 * Formats log lines and decides which of them reach the console. setUpConsole installs a category
 * filter, which Qt runs on the categories that exist and on those registered later. Placeholders
 * are filled in before Qt gets the text; ordinary lines then go through Qt's message handler,
 * fatal ones straight to stderr.
 */
#include "platform/Logger.h"

#include <cctype>
#include <cstdio>

namespace {

void passAppCategories(QLoggingCategory *category)
{
    // Qt's own categories, such as qt.network, start in lower case: they keep warnings and errors
    // but lose debug and info.
    const bool ours = Logger::isAppCategory(category->categoryName());
    category->setEnabled(QtDebugMsg, ours);
    category->setEnabled(QtInfoMsg, ours);
    category->setEnabled(QtWarningMsg, true);
    category->setEnabled(QtCriticalMsg, true);
}

void passFatalOnly(QLoggingCategory *category)
{
    for (const QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
        category->setEnabled(type, false);
}

QString filled(const QString &format, const QStringList &values)
{
    Text::Replacements replacements;
    // The count so far is the number: the first value fills {0}, the second {1}.
    for (const QString &value : values)
        replacements.emplace_back(QString("{%1}").arg(replacements.size()), value);
    return Text::fill(format, replacements);
}

} // namespace

void Logger::setUpConsole(Level level)
{
    qSetMessagePattern("%{time yyyy-MM-dd hh:mm:ss.zzz} [%{if-debug}DEBUG%{endif}%{if-info}INFO%{endif}"
                       "%{if-warning}WARN%{endif}%{if-critical}ERROR%{endif}%{if-fatal}FATAL%{endif}] "
                       "%{category} %{message}");
    QLoggingCategory::installFilter(level == Level::All ? passAppCategories : passFatalOnly);
}

bool Logger::isAppCategory(const char *name)
{
    // isupper is undefined for a negative char, hence the cast.
    return name && std::isupper(static_cast<unsigned char>(*name));
}

void Logger::writeLine(QtMsgType type, const QString &format, const QStringList &values) const
{
    qt_message_output(type, {nullptr, 0, nullptr, _category.categoryName()}, filled(format, values));
}

void Logger::writeFatal(const QString &format, const QStringList &values) const
{
    // Qt ends the process after a fatal message, so the line is formatted here and written to the console.
    const QString line = qFormatLogMessage(QtFatalMsg, {nullptr, 0, nullptr, _category.categoryName()},
                                           filled(format, values));
    std::fprintf(stderr, "%s\n", qPrintable(line));
    // A caller may abort right after this, which need not flush.
    std::fflush(stderr);
}
