#include "platform/Logger.h"

#include <cctype>

namespace {

void passAppCategories(QLoggingCategory *category)
{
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
    return name && std::isupper(static_cast<unsigned char>(*name));
}

void Logger::writeLine(QtMsgType type, const QString &format, const QStringList &values) const
{
    Text::Replacements replacements;
    for (const QString &value : values)
        replacements.emplace_back(QString("{%1}").arg(replacements.size()), value);
    qt_message_output(type, {nullptr, 0, nullptr, _category.categoryName()},
                      Text::fill(format, replacements));
}
