/*
 * Checks that theme and login records start out empty and that copying them loses no listed field.
 * The field names live in macro lists; each test passes its own small macro to a list, which
 * expands it once per field to fill, count or compare. A member missing from its list is therefore
 * not compared, and for themes a count and a size check guard against that.
 */
#include "records/DBLoginData.h"
#include "records/ThemeData.h"
#include "tests/support/TestEnvironment.h"

// X is a macro that takes one field name. A text added to ThemeData must be added here too, and
// the count of 73 in the size test raised with it.
#define THEME_TEXT_FIELDS(X) \
    X(themeName) X(themeText2) X(themeText3) X(themeText4) X(themeText5) X(themeText6) \
    X(themeText7) X(themeText8) X(themeText9) X(themeText10) X(themeText11) X(themeText12) \
    X(themeText13) X(themeText14) X(themeText15) X(themeText16) X(themeText17) X(themeText18) \
    X(themeText19) X(themeText20) X(themeText21) X(themeText22) X(themeText23) X(themeText24) \
    X(leftBubbleImageStyle) X(leftBubbleBorderStyle) X(themeText27) X(rightBubbleImageStyle) X(rightBubbleBorderStyle) X(themeText30) \
    X(themeText31) X(themeText32) X(themeText33) X(themeText34) X(themeText35) X(themeText36) \
    X(themeText37) X(themeText38) X(themeText39) X(themeText40) X(themeText41) X(themeText42) \
    X(themeText43) X(themeText44) X(themeText45) X(themeText46) X(themeText47) X(themeText48) \
    X(themeText49) X(themeText50) X(themeText51) X(themeText52) X(themeText53) X(themeText54) \
    X(themeText55) X(themeText56) X(themeText57) X(themeText58) X(themeText59) X(themeText60) \
    X(themeText61) X(themeText62) X(themeText63) X(themeText64) X(themeText65) X(themeText66) \
    X(themeText67) X(themeText68) X(themeText69) X(themeText70) X(themeText71) X(themeText72) \
    X(themeText73)

// No size check backs the two login lists, so a new member of DBLoginData has to be entered here
// by hand to be covered.
#define LOGIN_TEXT_FIELDS(X)                                                                                            \
    X(loginText1) X(trueAccount) X(loginText2) X(password) X(password2) X(photoUrl) X(loginTime) X(displayname)         \
    X(signature) X(empphonenum) X(RemCookie) X(DeviceNo)
#define LOGIN_NUMBER_FIELDS(X) X(showType) X(isSavePassword) X(isAutoLogin) X(PasswordLength)

namespace {

ThemeData filledTheme()
{
    ThemeData theme;
// Each field gets its own name as text, for example themeText2 gets "theme-themeText2", so a copy
// that swaps two fields is noticed.
#define FILL(f) theme.f = QStringLiteral("theme-" #f);
    THEME_TEXT_FIELDS(FILL)
#undef FILL
    theme.flagA = true;
    theme.flagB = true;
    return theme;
}

QStringList differences(const ThemeData &a, const ThemeData &b)
{
    // Collects the names of the fields that differ. An empty list means equal, and a failed
    // QCOMPARE shows how the lists differ.
    QStringList out;
#define CMP(f) if (a.f != b.f) out << QStringLiteral(#f);
    THEME_TEXT_FIELDS(CMP)
    CMP(flagA)
    CMP(flagB)
#undef CMP
    return out;
}

} // namespace

class TestThemeLogin : public QObject
{
    Q_OBJECT

private slots:
    void theme_holdsTwoFlagsAndSeventyThreeTexts();
    void theme_defaultIsEmpty();
    void theme_assignMakesNonEmpty();
    void theme_copiesKeepEveryText();
    void login_defaults();
    void login_copiesKeepEveryMember();
};

void TestThemeLogin::theme_holdsTwoFlagsAndSeventyThreeTexts()
{
    // Counts the list entries at run time. Together with the size check below it ties the list to
    // the class: a text added only to the class changes the size, one added only to the list
    // changes the count. With an 8-byte QString the expected size is 74 * 8 = 592.
    int texts = 0;
#define COUNT(f) ++texts;
    THEME_TEXT_FIELDS(COUNT)
#undef COUNT
    QCOMPARE(texts, 73);
    // Two flags padded to one text's width, then the texts and nothing else.
    QCOMPARE(sizeof(ThemeData), sizeof(QString) + 73 * sizeof(QString));
}

void TestThemeLogin::theme_defaultIsEmpty()
{
    const ThemeData theme;
    QVERIFY(theme.isEmpty());
    QVERIFY(!theme.flagA && !theme.flagB);
// The macro turns the field name into the failure message, so a failing line in the expansion
// still tells which field it was.
#define EMPTY(f) QVERIFY2(theme.f.isEmpty(), #f);
    THEME_TEXT_FIELDS(EMPTY)
#undef EMPTY
}

void TestThemeLogin::theme_assignMakesNonEmpty()
{
    ThemeData source;
    // A name and both flags are enough to make a theme non-empty; the other texts stay unset.
    source.themeName = QStringLiteral("ThemeGreen");
    source.flagA = true;
    source.flagB = true;
    ThemeData target;
    target = source;
    QVERIFY(!target.isEmpty());
    QVERIFY(target.flagA && target.flagB);
    ThemeData viaAssign;
    viaAssign.assign(source);
    QVERIFY(!viaAssign.isEmpty());
    QVERIFY(viaAssign.flagA && viaAssign.flagB);
    // Assigning an empty theme empties the target again.
    viaAssign.assign(ThemeData());
    QVERIFY(viaAssign.isEmpty());
    // assign overwrites rather than merges: a false flag in the source replaces a true one in the
    // target.
    QVERIFY(!viaAssign.flagA);
}

void TestThemeLogin::theme_copiesKeepEveryText()
{
    const ThemeData original = filledTheme();
    ThemeData assigned;
    assigned = original;
    ThemeData viaAssign;
    viaAssign.assign(original);
    // Covers the three ways to copy: copy constructor, operator= and assign.
    QCOMPARE(differences(ThemeData(original), original), QStringList());
    QCOMPARE(differences(assigned, original), QStringList());
    QCOMPARE(differences(viaAssign, original), QStringList());
    // differences would also be empty if no field had been filled, so two fields are read
    // directly, one from the middle of the list and one from its end.
    QCOMPARE(original.leftBubbleImageStyle, QStringLiteral("theme-leftBubbleImageStyle"));
    QCOMPARE(original.themeText73, QStringLiteral("theme-themeText73"));
}

void TestThemeLogin::login_defaults()
{
    const DBLoginData row;
#define EMPTY(f) QVERIFY2(row.f.isEmpty(), #f);
#define ZERO(f) QVERIFY2(row.f == 0, #f);
    LOGIN_TEXT_FIELDS(EMPTY)
    LOGIN_NUMBER_FIELDS(ZERO)
#undef EMPTY
#undef ZERO
}

void TestThemeLogin::login_copiesKeepEveryMember()
{
    DBLoginData row;
    // Gives the number fields 1, 2, 3 and 4 in list order, so swapped numbers show up just as
    // swapped texts do.
    int n = 0;
#define FILL_TEXT(f) row.f = QStringLiteral("login-" #f);
#define FILL_NUMBER(f) row.f = ++n;
    LOGIN_TEXT_FIELDS(FILL_TEXT)
    LOGIN_NUMBER_FIELDS(FILL_NUMBER)
#undef FILL_TEXT
#undef FILL_NUMBER
    DBLoginData assigned;
    assigned = row;
    // The braces build an array of copies, so the assigned record is copied once more before it is
    // compared with the source.
    for (const DBLoginData &c : {DBLoginData(row), assigned}) {
#define CMP(f) QVERIFY2(c.f == row.f, #f);
        LOGIN_TEXT_FIELDS(CMP)
        LOGIN_NUMBER_FIELDS(CMP)
#undef CMP
    }
}

FRIENDMGR_TEST_MAIN(TestThemeLogin)
#include "tst_themelogin.moc"
