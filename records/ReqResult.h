#pragma once
// The result of a profile request as the own-profile manager announces it:
// two numbers and two texts.

#include <QMetaType>
#include <QString>

class ReqResult
{
public:
    ReqResult();
    ReqResult(int first, int second, const QString &firstText);
    ReqResult(const ReqResult &other);
    ReqResult &operator=(const ReqResult &other);
    virtual ~ReqResult();

    int getFirstValue() const { return firstValue; }
    void setFirstValue(const int &value) { firstValue = value; }
    int getSecondValue() const { return secondValue; }
    void setSecondValue(const int &value) { secondValue = value; }
    QString getFirstText() const { return firstText; }
    void setFirstText(const QString &text) { firstText = text; }
    QString getSecondText() const { return secondText; }
    void setSecondText(const QString &text) { secondText = text; }

    int firstValue = 0;
    int secondValue = 0;
    QString firstText;
    QString secondText;
};

Q_DECLARE_METATYPE(ReqResult)
