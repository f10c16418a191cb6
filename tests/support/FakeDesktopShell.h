#pragma once
// A desktop shell that opens nothing: it records every call with its
// argument and answers as the test sets. Install it with
// DesktopShell::setForTest(&fake) and remove it with setForTest(nullptr).

#include "platform/DesktopShell.h"

#include <QList>

class FakeDesktopShell : public DesktopShell
{
public:
    struct Call
    {
        QString operation;  // "openUrl", "showInFileManager", "openWithAssociatedProgram", "showOpenWithDialog"
        QString argument;   // the URL, the folder or the path
        QString file;       // showInFileManager: the file to select
    };

    bool openUrl(const QUrl &url) override
    {
        calls.append({QStringLiteral("openUrl"), url.toString(), QString()});
        urls.append(url);
        return openUrlResults.isEmpty() ? true : openUrlResults.takeFirst();
    }
    bool showInFileManager(const QString &folder, const QString &file) override
    {
        calls.append({QStringLiteral("showInFileManager"), folder, file});
        return true;
    }
    int openWithAssociatedProgram(const QString &absolutePath) override
    {
        calls.append({QStringLiteral("openWithAssociatedProgram"), absolutePath, QString()});
        return openResult;
    }
    bool showOpenWithDialog(const QString &absolutePath) override
    {
        calls.append({QStringLiteral("showOpenWithDialog"), absolutePath, QString()});
        return true;
    }

    QStringList operations() const
    {
        QStringList names;
        for (const Call &call : calls)
            names << call.operation;
        return names;
    }

    QList<Call> calls;
    QList<QUrl> urls;
    QList<bool> openUrlResults;  // answers of openUrl in turn; true once used up
    int openResult = Opened;
};
