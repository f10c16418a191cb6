#include "records/SeqRange.h"

#include "env/LogLine.h"

#include <QVector>

namespace {

bool readNumber(const QStringRef &piece, qint64 *value)
{
    bool ok = false;
    const qint64 number = piece.trimmed().toLongLong(&ok, 10);
    if (ok)
        *value = number;
    return ok;
}

} // namespace

SeqRange::SeqRange(const QString &text)
{
    const QVector<QStringRef> pieces = text.splitRef(QLatin1Char('-'));
    qint64 first = 0;
    qint64 second = 0;
    if (pieces.size() == 1) {
        if (readNumber(pieces.at(0), &first))
            m_start = m_end = first;
    } else if (pieces.size() == 2) {
        if (readNumber(pieces.at(0), &first) && readNumber(pieces.at(1), &second)) {
            m_start = first;
            m_end = second;
        }
    }
}

QString SeqRange::toString() const
{
    if (m_start == m_end)
        return QString::number(m_start);
    return QString::number(m_start) + QLatin1Char('-') + QString::number(m_end);
}

QStringList SeqRange::toNumberList() const
{
    QStringList numbers;
    if (m_start > m_end)
        return numbers;
    // end - start can overflow for ranges that span most of the 64-bit span.
    const quint64 span = static_cast<quint64>(m_end) - static_cast<quint64>(m_start);
    if (span >= static_cast<quint64>(kMaxNumberListSize)) {
        LOG_ERROR << "SeqRange::toNumberList() ERROR: range " << toString() << " holds more than "
                  << kMaxNumberListSize << " numbers, none listed";
        return numbers;
    }
    numbers.reserve(static_cast<int>(span) + 1);
    for (qint64 n = m_start;; ++n) {
        numbers.append(QString::number(n));
        if (n == m_end)
            break;
    }
    return numbers;
}

SeqRangeList::SeqRangeList(const QString &text)
{
    if (text.isEmpty())
        return;
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char(','));
    reserve(parts.size());
    for (const QStringRef &part : parts)
        append(SeqRange(part.toString()));
}

QString SeqRangeList::toString() const
{
    // The empty text, not a null one: the column holds '' rather than NULL.
    if (isEmpty())
        return QStringLiteral("");
    QStringList items;
    items.reserve(size());
    for (const SeqRange &range : *this)
        items.append(range.toString());
    return items.join(QLatin1Char(','));
}
