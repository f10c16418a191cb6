// The HTML pieces of message cards in the chat view: buttons, file lines,
// pictures, texts beside pictures, text and title blocks, plain lines and the
// line shown for a card the client cannot show. Every template is filled in
// one pass, so a value holding "%2" is never taken for a marker.
#include "common/CommonFun.h"

#include <QFileInfo>

namespace {

const char kButton[] = "<div id=\"%1\" msgid=\"%3\" class=\"cardbtn\" onclick=\"cardbtnclicked(this)\">%2</div>";
const char kFileLine[] =
    "<div id=\"%1\" filename=\"%4\" filesize=\"%5\" docId=\"%6\" onclick=\"cardfiledownload(this)\" class=\"cardline\">"
    "<img src=\"%2\" style=\"width:%3px;height:%3px;float:left;margin-top:6px;\">"
    "<div class=\"cardContentText\">%4</div></div>";
const char kPicture[] = "<div class=\"cardimg\" fileid = \"%1\" style=\"background:url(%2) center no-repeat;\" name=\"%3\"></div>";
const char kLeftPicture[] = "<img fileid = \"%1\" src=\"%2\" name=\"%4\" style=\"width:%3px;height:%3px;float:left;\"/>";
const char kTextBesideLeftPicture[] =
    "<div style=\"margin:16px 12px 12px 12px;\">%1"
    "<div class=\"cardMixContentText\" style=\"margin-left:%4px;min-height:%5px;\">%2</div></div>";
const char kRightPicture[] = "<img fileid = \"%1\" src=\"%2\" name=\"%4\" style=\"width:%3px;height:%3px;float:right;\"/>";
const char kTextBesideRightPicture[] =
    "<div style=\"margin:16px 12px 12px 12px;\">"
    "<div class=\"cardMixContentText\" style=\"margin-right:%4px;\">%1</div>%2</div>";
const char kTextBlock[] = "<div style=\"color:%1;%5font-family:microsoft yahei;font-size:%2px;%3;\">%4</div>";
const char kBoldTextBlock[] =
    "<div style=\"color:%1;%5font-family:microsoft yahei;font-size:%2px;%3;font-weight:bold;\">%4</div>";
const char kTitleStyle[] = "height:25px;padding:8px 12px 5px 12px;\" class=\"cardtitle\"";
const char kTitleBackground[] = "background-color:%1;";
const char kBodyPadding[] = "padding:10px 12px 0 12px;";
const char kCardLine[] =
    "<div class=\"cardline\"><div class=\"cardIcon\">&#xe615</div><div class=\"cardContentText\">%1%2</div></div>";
const char kUnsupportedLine[] =
    "<div class=\"cardline\"><div class=\"cardIcon\" style=\"color:#ff6562;\">&#xf658</div>"
    "<div class=\"cardContentText\">%1</div></div>";

QString tpl(const char *text)
{
    return QString::fromLatin1(text);
}

// Attribute values and file names come from other users.
QString attr(const QString &value)
{
    return value.toHtmlEscaped();
}

QString number(qint64 value)
{
    return QString::number(value);
}

} // namespace

QString CommonFun::makeCardButtonHtml(const QString &text, const QString &id, const QString &msgId)
{
    return tpl(kButton).arg(attr(id), text, attr(msgId));
}

QString CommonFun::makeCardFileHtml(const QString &id, const QString &fileName, const QString &fileSize,
                                    const QString &docId, int iconSize)
{
    const QString icon = getMucOnlineDocFileTypeIcon(fileName, QString());
    const QString url = toFileUrl(icon);
    return tpl(kFileLine).arg(attr(id), attr(url), number(iconSize), attr(fileName), attr(fileSize), attr(docId));
}

QString CommonFun::makeCardImageHtml(const QString &fileId, const QString &path)
{
    return tpl(kPicture).arg(attr(fileId), attr(path), attr(QFileInfo(path).fileName()));
}

QString CommonFun::makeCardMixedHtml(const QString &text, const QString &leftId, const QString &path, int leftFlag,
                                     const QString &rightId, const QString &rightSource, int rightFlag)
{
    const QString pictureName = attr(QFileInfo(path).fileName());
    if (!leftId.isEmpty()) {
        const int size = leftFlag == 1 ? 63 : 21;
        const QString picture = tpl(kLeftPicture).arg(attr(leftId), attr(path), number(size), pictureName);
        return tpl(kTextBesideLeftPicture).arg(picture, text, number(size + 8), number(size));
    }
    if (!rightId.isEmpty()) {
        const int size = rightFlag == 1 ? 21 : 63;
        const QString picture = tpl(kRightPicture).arg(attr(rightId), attr(rightSource), number(size), pictureName);
        return tpl(kTextBesideRightPicture).arg(text, picture, number(size + 8));
    }
    return makeCardTextHtml(text, false, QStringLiteral("#121A2C"), false);
}

QString CommonFun::makeCardTextHtml(const QString &text, bool isTitle, QString colour, bool bold)
{
    const QString block = tpl(bold ? kBoldTextBlock : kTextBlock);
    const QString safeColour = attr(colour);
    if (!isTitle)
        return block.arg(safeColour, number(15), tpl(kBodyPadding), text, QString());
    // A card's title is plain text from the card.
    const QString title = attr(text);
    if (colour.isEmpty())
        return block.arg(safeColour, number(17), tpl(kTitleStyle), title, QString());
    return block.arg(QStringLiteral("#ffffff"), number(17), tpl(kTitleStyle), title,
                     tpl(kTitleBackground).arg(safeColour));
}

QString CommonFun::makeCardLineHtml(const QString &first, const QString &second)
{
    return tpl(kCardLine).arg(first, second);
}

QString CommonFun::makeCardUnsupportedHtml()
{
    return tpl(kUnsupportedLine).arg(QObject::tr("unsupportedMessage"));
}
