// The readers of the topic search and batch refresh replies on any text. Byte 0
// picks the reader (even: search, odd: refresh); the rest is the JSON text,
// read as a reply's "data" and, when it holds one, through its own "data".
// A reader must not crash, hang or throw; a read that fails keeps nothing, and
// ids and times come out as plain decimal text.

#include <QRegularExpression>

#include "common/SafeJson.h"
#include "http/HttpDynamicFun.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool decimal(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+$"));
    return digits.match(text).hasMatch();
}

void readSearch(const Json::Value &data)
{
    QList<TopicData> topics{TopicData()};
    if (!HttpDynamicFun::readSearchTopics(data, topics)) {
        FuzzSupport::check(topics.size() == 1, "a failed search read keeps the list");
        return;
    }
    for (const TopicData &topic : topics) {
        FuzzSupport::check(decimal(topic.strId), "topic ids are decimal", topic.strId);
        FuzzSupport::check(topic.nPartakeNum >= 0, "partake counts are not negative");
        FuzzSupport::check(topic.strPhotoId == topic.strPhotoId2, "both photo ids agree");
        FuzzSupport::check(topic.strClassifyId == QLatin1String("none"), "searched topics have no classification");
    }
}

void readRefresh(const Json::Value &data)
{
    QList<DynamicResponseData> items{DynamicResponseData()};
    if (!HttpDynamicFun::readRefreshedItems(data, items)) {
        FuzzSupport::check(items.size() == 1, "a failed refresh read keeps the list");
        return;
    }
    static const QRegularExpression unsignedDigits(QStringLiteral("^[0-9]+$"));
    for (const DynamicResponseData &item : items) {
        FuzzSupport::check(decimal(item.strId), "post ids are decimal", item.strId);
        FuzzSupport::check(item.strTopicId.isEmpty() || decimal(item.strTopicId), "topic ids are decimal",
                           item.strTopicId);
        for (const DynamicCommentData &comment : item.listComments) {
            FuzzSupport::check(unsignedDigits.match(comment.create).hasMatch(), "comment times are unsigned decimal",
                               comment.create);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    const bool search = data[0] % 2 == 0;
    Json::Value root;
    if (!SafeJson::parse(FuzzSupport::utf8(data + 1, size - 1), root))
        return 0;
    const Json::Value &inner = SafeJson::member(root, "data");
    for (const Json::Value *value : {static_cast<const Json::Value *>(&root), &inner}) {
        if (search)
            readSearch(*value);
        else
            readRefresh(*value);
    }
    return 0;
}
