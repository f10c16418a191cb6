/*
 * Appends formatted lines to one open log file and keeps its own byte count instead of asking the
 * file for its size on each write. m_mutex guards the file, the stream and the counters; the
 * helpers ending in Locked expect the caller to hold it. When a write brings the count to the
 * limit, it releases the lock and starts a rotation, which closes the file, shifts the numbered
 * backups and opens the log again.
 */
#include "env/LogFileWriter.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTextStream>

namespace {
const QString kCustomLogHeaderPath = QStringLiteral("Resources/CustomLog/LogHeader.txt");
const QString kCustomLogTemplatePath = QStringLiteral("Resources/CustomLog/LogTemplate.txt");

// Bytes the UTF-8 text stream writes for the text (with CR LF line ends on
// platforms whose text mode adds them).
qint64 encodedSize(const QString &text)
{
    // Counted per UTF-16 unit: an ASCII letter is 1 byte, "é" 2, "€" 3, and a surrogate pair, such
    // as an emoji, 4 for its two units together.
    qint64 bytes = 0;
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const ushort c = text.at(i).unicode();
        if (c < 0x80) {
            bytes += 1;
#ifdef Q_OS_WIN
            if (c == '\n')
                bytes += 1;
#endif
        } else if (c < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < length && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;
        }
    }
    return bytes;
}

QString readUtf8File(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString backupPath(const QString &path, unsigned int number)
{
    return path + QLatin1Char('.') + QString::number(number);
}
}

LogFileWriter::LogFileWriter(const QString &path)
    : m_path(path)
{
    QMutexLocker locker(&m_mutex);
    openLocked();
}

LogFileWriter::LogFileWriter() = default;

LogFileWriter::~LogFileWriter()
{
    close();
}

void LogFileWriter::write(int level, const QString &tag, const QString &text)
{
    if (!isLevelEnabled(level))
        return;
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    const QString name = levelName(level);

    bool rotationDue = false;
    {
        QMutexLocker locker(&m_mutex);
        if (!m_open || !m_file || !m_stream)
            return;
        // One multi-argument fill, so a "%1" inside the tag or the text stays as it is.
        const QString line = QStringLiteral("[%1][%2][%3]: %4\n").arg(time, name, tag, text);
        *m_stream << line;
        m_size += encodedSize(line);
        rotationDue = m_size >= m_maxSize && m_size >= m_retryRotationAt;
    }
    // Called after the block above has released the lock, because rotate() locks m_mutex again and
    // a non-recursive QMutex would deadlock.
    if (rotationDue)
        rotate();
}

void LogFileWriter::flush()
{
    QMutexLocker locker(&m_mutex);
    if (m_open && m_stream)
        m_stream->flush();
}

void LogFileWriter::close()
{
    QMutexLocker locker(&m_mutex);
    closeLocked();
}

void LogFileWriter::open()
{
    QMutexLocker locker(&m_mutex);
    closeLocked();
    openLocked();
}

void LogFileWriter::clear()
{
    close();
    QFile::remove(m_path);
    QMutexLocker locker(&m_mutex);
    openLocked();
}

void LogFileWriter::rotate()
{
    // The file has to be closed before the renames, since Windows as a rule refuses to rename an
    // open file.
    close();

    // The current log is only ever moved, never deleted, while backups are
    // kept: when it cannot be moved to path.1 it stays and is appended to.
    bool logKept = false;
    {
        QMutexLocker locker(&m_mutex);
        const unsigned int count = m_backupCount;
        if (count > 0) {
            const QString oldest = backupPath(m_path, count);
            if (QFile::exists(oldest))
                QFile::remove(oldest);
            // Goes from the highest number down because QFile::rename() does not overwrite: with a
            // count of 3, .2 becomes .3, then .1 becomes .2, which leaves .1 free for the current
            // log.
            for (unsigned int i = count; i >= 2; --i) {
                const QString from = backupPath(m_path, i - 1);
                if (QFile::exists(from))
                    QFile::rename(from, backupPath(m_path, i));
            }
            if (QFile::exists(m_path) && !QFile::rename(m_path, backupPath(m_path, 1)))
                logKept = true;
        }
    }

    close();
    // This matters when the backup count is 0: nothing has been moved then, and the log is
    // discarded. After a successful move no file is left under this name.
    if (!logKept)
        QFile::remove(m_path);

    QMutexLocker locker(&m_mutex);
    openLocked();
    // Set after openLocked(), which resets it to 0. With the default limit, a 10 MB log that could
    // not be moved is tried again at about 20 MB, not on every further line.
    if (logKept)
        m_retryRotationAt = m_size + m_maxSize;
}

void LogFileWriter::setMaxBackupCount(unsigned int count)
{
    QMutexLocker locker(&m_mutex);
    m_backupCount = count;
}

void LogFileWriter::setMaxFileSizeKB(qint64 sizeKB)
{
    QMutexLocker locker(&m_mutex);
    m_maxSize = sizeKB * 1024;
}

bool LogFileWriter::isLevelEnabled(int level) const
{
    QMutexLocker locker(&m_mutex);
    return m_minLevel <= level;
}

QString LogFileWriter::fileName() const
{
    return QFileInfo(m_path).fileName();
}

QString LogFileWriter::levelName(int level)
{
    switch (level) {
    case 1:
        return QStringLiteral("TRACE");
    case 2:
        return QStringLiteral("DEBUG");
    case 3:
        return QStringLiteral("INFO");
    case 4:
        return QStringLiteral("WARN");
    case 5:
        return QStringLiteral("ERROR");
    case 6:
        return QStringLiteral("FATAL");
    default:
        return QString();
    }
}

QString LogFileWriter::readCustomLogHeader()
{
    return readUtf8File(kCustomLogHeaderPath);
}

QString LogFileWriter::readCustomLogTemplate()
{
    return readUtf8File(kCustomLogTemplatePath);
}

QString LogFileWriter::formatCustomLogLine(const QString &a1, const QString &a2, const QString &a3, const QString &a4,
                                           const QString &a5, const QString &a6, const QString &a7, const QString &a8,
                                           const QString &a9)
{
    static const QString logTemplate = readCustomLogTemplate();
    QString quotedField = a8;
    // Doubles the quotes and writes line feeds as a backslash and an n, so the eighth value stays
    // on one line: a"b becomes a""b.
    quotedField.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    quotedField.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return logTemplate.arg(a1, a2, a3, a4, a5, a6, a7, quotedField, a9);
}

// Reads the number behind the first dash of the leading field: "ab-42","x" is cut to "ab-42 and
// gives 42. If the rest is not a plain decimal number, or does not fit 64 bits, the result is 1.
quint64 LogFileWriter::parseLeadingFieldNumber(const QString &text)
{
    // The search starts at index 1 to pass over an opening quote.
    const int quote = text.indexOf(QLatin1Char('"'), 1);
    QString field = quote < 0 ? text : text.left(quote);
    const int dash = field.indexOf(QLatin1Char('-'));
    if (dash >= 0)
        field = field.mid(dash + 1);
    bool ok = false;
    const quint64 number = field.toULongLong(&ok, 10);
    return ok ? number : 1;
}

void LogFileWriter::openLocked()
{
    closeLocked();
    m_file = new QFile(m_path);
    m_open = m_file->open(QIODevice::ReadWrite | QIODevice::Text);
    if (!m_open) {
        delete m_file;
        m_file = nullptr;
        m_size = 0;
        return;
    }
    m_size = m_file->size();
    m_retryRotationAt = 0;
    m_stream = new QTextStream(m_file);
    m_stream->setCodec("UTF-8");
    // ReadWrite keeps the old content but starts at position 0; without the seek, new lines would
    // overwrite the oldest ones.
    m_stream->seek(m_size);
}

void LogFileWriter::closeLocked()
{
    // The stream buffers text and refers to the file, so it is flushed before the file closes and
    // deleted before the file object. Clearing the pointers lets a second call do nothing.
    if (m_stream)
        m_stream->flush();
    if (m_file)
        m_file->close();
    m_open = false;
    delete m_stream;
    m_stream = nullptr;
    delete m_file;
    m_file = nullptr;
}
