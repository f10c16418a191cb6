#pragma once
// The signed-on user's databases as the host opens and closes them: the
// session, basic-info (with the message records), Duu and agent files in the
// user's folder and the account file in the data root, with one worker per
// database made here, so that closing finds and drains every one of them.

#include <QString>
#include <QStringList>

#include <cstdio>

class HostContext;

class HostDatabases
{
public:
    HostDatabases(const QString &account, const QString &userFilesRoot, FILE *out);

    // Opens every file; false (with the reason) at the first that fails.
    bool open(QString *error);
    // Lets the workers finish, closes every file, and lists the files left
    // behind; false (with the reason) when one of them is missing.
    bool close(QString *error);
    bool isOpen() const { return m_open; }
    // At the host's exit, after close: stops the workers' threads and frees
    // the connection pool of the context.
    void finish(HostContext &context);

    // The six files, in the order they are opened.
    QStringList files() const;

private:
    QString m_account;
    QString m_root;
    FILE *m_out;
    bool m_open = false;
};
