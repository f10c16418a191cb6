#pragma once
// The row record of the per-chat message tables. The message database
// workers save, update and load it (alone or in lists); the row converters
// of the message tables map it to a table row and back. The typeText and
// typeNumber slots carry what the message type puts there.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <array>

class QSqlQuery;
struct DBMessageRow;

struct DBMessageSave
{
    DBMessageSave();
    DBMessageSave(const DBMessageSave &other);
    DBMessageSave &operator=(const DBMessageSave &other);
    ~DBMessageSave();

    // Read form: the record of the current row of a query that selects the 25
    // message columns in table order ("id" first, "bIsSecurity" last).
    static DBMessageSave fromQuery(const QSqlQuery &query);
    // The record of a row record (the reverse of DBMessageRow::fromSave for
    // the types that form knows).
    static DBMessageSave fromRow(const DBMessageRow &row);
    // Save form: the 25 values to bind, in the order of saveFormColumns().
    // A text nobody set is a null text (stored as NULL); the columns a
    // message type leaves unused get the empty text.
    QVariantList saveFormValues() const;
    // The same into values (emptied first), for a batch that reuses one buffer.
    void saveFormValuesInto(QVector<QVariant> &values) const;
    // One value of the save form, not copied: a text (null: stored as NULL)
    // or, without one, a whole number.
    struct SaveFormValue
    {
        const QString *text = nullptr;
        int number = 0;
    };
    using SaveForm = std::array<SaveFormValue, 25>;
    // The texts the save form makes itself (a number saved as its text).
    using SaveFormTexts = std::array<QString, 3>;
    // The same values pointing into the record and into made, for a writer
    // that binds them in place: both must outlive the use of form.
    void saveFormInto(SaveForm &form, SaveFormTexts &made) const;
    // "id, jid, unique_jid, ..., picSubDir, bIsSecurity": the INSERT column
    // list that saveFormValues() follows.
    static QString saveFormColumns();

    QString message_flag;
    QString jid;
    QString unique_jid;
    QString content;
    QString true_content;
    QString sender;
    QString time;
    QString ztime;
    QString title_color;
    QString id;
    int message_type = 0;
    QString typeText1;
    QString typeText2;
    QString typeText3;
    QString typeText4;
    QString typeText5;
    QString typeText6;
    QString typeText7;
    QString typeText8;
    QString typeText9;
    QString typeText10;
    QString typeText11;
    QString typeText12;
    QString typeText13;
    QString messageid;
    QString receivetime;
    QString typeText14;
    QString typeText15;
    int readed = 0;
    QString typeText16;
    QString senderJid;
    QString typeText17;
    QString msgStatus;
    QString burnFlag;
    QString atlist;
    QString sequenceId;
    int typeNumber1 = 0;
    QString typeText18;
    int typeNumber2 = 0;
    QString typeText19;
    QString typeText20;
    QString typeText21;
    QString typeText22;
    int typeNumber3 = 0;
    int typeNumber4 = 0;
    QString picSubDir;
    bool bIsSecurity = false;
    QString typeText23;
};

Q_DECLARE_METATYPE(DBMessageSave)
