#pragma once
// Closed ranges of message sequence numbers (SeqRange) and lists of them
// (SeqRangeList), with the text form the session table stores and the server
// is sent: items "7" or "1-3" joined by ",". Nothing sorts or merges ranges.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class SeqRange
{
public:
    // Most numbers toNumberList() writes out; a longer range gives none.
    static constexpr qint64 kMaxNumberListSize = 100000;

    SeqRange() = default;
    SeqRange(qint64 start, qint64 end) : m_start(start), m_end(end) {}
    explicit SeqRange(qint64 value) : m_start(value), m_end(value) {}
    // One item of range text; a text that does not read gives (0, 0).
    explicit SeqRange(const QString &text);

    qint64 start() const { return m_start; }
    qint64 end() const { return m_end; }
    void setStart(qint64 value) { m_start = value; }
    void setEnd(qint64 value) { m_end = value; }

    // True when start is above end, or end is 0.
    bool isNull() const { return m_start > m_end || m_end == 0; }
    QString toString() const;
    // Every number from start to end as decimal text; empty when start is
    // above end, and empty (logged) when the range holds more numbers than
    // kMaxNumberListSize.
    QStringList toNumberList() const;

    bool operator==(const SeqRange &other) const { return m_start == other.m_start && m_end == other.m_end; }
    bool operator!=(const SeqRange &other) const { return !(*this == other); }

private:
    qint64 m_start = 0;
    qint64 m_end = 0;
};

class SeqRangeList : public QList<SeqRange>
{
public:
    SeqRangeList() = default;
    SeqRangeList(std::initializer_list<SeqRange> ranges) : QList<SeqRange>(ranges) {}
    // Reads range text: one range per ","-separated part, in order.
    explicit SeqRangeList(const QString &text);

    QString toString() const;
};

Q_DECLARE_METATYPE(SeqRange)
Q_DECLARE_METATYPE(SeqRangeList)
