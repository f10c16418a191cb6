#pragma once
// The log file: formats each line as "[time][LEVEL][tag]: text", appends it
// through a UTF-8 stream and rotates the file into numbered backups at its
// size limit. The host creates one and the log thread writes through it;
// also the readers of the custom log resource files.

#include <QMutex>
#include <QString>

class QFile;
class QTextStream;

class LogFileWriter
{
public:
    explicit LogFileWriter(const QString &path);
    virtual ~LogFileWriter();
    LogFileWriter(const LogFileWriter &) = delete;
    LogFileWriter &operator=(const LogFileWriter &) = delete;

    // Called by the log thread. Virtual so that a test can record the lines.
    virtual void write(int level, const QString &tag, const QString &text);

    void flush();
    void close();
    void open();
    void clear();
    void rotate();

    void setMaxBackupCount(unsigned int count);
    void setMaxFileSizeKB(qint64 sizeKB);
    bool isLevelEnabled(int level) const;
    QString fileName() const;

    // "TRACE" … "FATAL" for 1 … 6, empty for any other level.
    static QString levelName(int level);
    static QString readCustomLogHeader();
    static QString readCustomLogTemplate();
    static QString formatCustomLogLine(const QString &a1, const QString &a2, const QString &a3, const QString &a4,
                                       const QString &a5, const QString &a6, const QString &a7, const QString &a8,
                                       const QString &a9);
    static quint64 parseLeadingFieldNumber(const QString &text);

protected:
    // A writer with no file, for subclasses that take the lines elsewhere.
    LogFileWriter();

private:
    void openLocked();
    void closeLocked();

    QString m_path;
    int m_minLevel = 0;
    qint64 m_maxSize = 10 * 1024 * 1024;
    unsigned int m_backupCount = 10;
    QFile *m_file = nullptr;
    QTextStream *m_stream = nullptr;
    bool m_open = false;
    // Bytes in the file including what the stream still buffers.
    qint64 m_size = 0;
    // After a rotation that could not move the log aside, the size at which
    // the next attempt is made.
    qint64 m_retryRotationAt = 0;
    mutable QMutex m_mutex;
};
