// CommonFun: the client's own file-type icons, chosen by the file's suffix,
// in three icon folders (room documents, file lists, cloud drive).
#include "common/CommonFun.h"

#include <QFileInfo>

namespace {
struct SuffixClass
{
    QStringList suffixes;
    QString icon;
};

// Tested in this order; the suffix is lower-cased first.
const QList<SuffixClass> &suffixClasses()
{
    static const QList<SuffixClass> classes = {
        {{"mkv", "mov", "flv", "wmv", "rmvb", "mp4", "avi", "wma", "cda", "alac", "wav"}, "audio.png"},
        {{"mp3", "ape", "flac"}, "music.png"},
        {{"pptx", "ppt"}, "ppt.png"},
        {{"docx", "doc"}, "word.png"},
        {{"xls", "xlsx"}, "excel.png"},
        {{"html", "htm"}, "html.png"},
        {{"pdf"}, "pdf.png"},
        {{"tif", "jpeg", "jpg", "bmp", "png", "gif"}, "pic.png"},
        {{"z", "gz", "arj", "rar", "7z", "zip"}, "zip.png"},
        {{"c", "cpp", "h", "txt"}, "txt.png"},
        {{"vsdx", "vsd"}, "visio.png"},
        {{"exe", "bat"}, "bat.png"},
        {{"pst"}, "outlook.png"},
        {{"form"}, "form.png"},
        {{"fdoc"}, "fdoc.png"},
    };
    return classes;
}

QString fileTypeIconIn(const QString &folder, const QString &filePath, const QString &type, bool folderWithoutSuffix)
{
    const QString suffix = QFileInfo(filePath).suffix().toLower();
    if (type.toLower() == QLatin1String("htmlpkg"))
        return folder + QStringLiteral("html.png");
    if (folderWithoutSuffix && suffix.isEmpty())
        return folder + QStringLiteral("folder.png");
    for (const SuffixClass &suffixClass : suffixClasses()) {
        if (suffixClass.suffixes.contains(suffix, Qt::CaseSensitive))
            return folder + suffixClass.icon;
    }
    return folder + QStringLiteral("unknow.png");
}
}

QString CommonFun::getMucOnlineDocFileTypeIcon(const QString &filePath, const QString &type)
{
    return fileTypeIconIn(QStringLiteral("Resources/images/mucOnlineDoc/"), filePath, type, false);
}

QString CommonFun::getFileTypeIcon(const QString &filePath, const QString &type)
{
    return fileTypeIconIn(QStringLiteral("images/icon/"), filePath, type, true);
}

QString CommonFun::getWdFileTypeIcon(const QString &filePath, const QString &type)
{
    return fileTypeIconIn(QStringLiteral("images/wd/"), filePath, type, true);
}
