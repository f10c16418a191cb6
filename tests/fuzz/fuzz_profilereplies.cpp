// The profile worker's reply readers on any text: the card, confirmed-label,
// e-mail and user-source readers on the reply's "data" and on the whole reply,
// and the avatar names on the text as an object name. They must not crash,
// hang or throw, and what they call filled must hold something; an avatar's
// file name never leaves its folder.

#include "common/SafeJson.h"
#include "http/HttpProfileFun.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void readAll(const Json::Value &value)
{
    using Shape = HttpProfileFun::DataShape;
    VcardInfo card;
    const Shape cardShape = HttpProfileFun::readVcardData(value, card);
    FuzzSupport::check(cardShape != Shape::Filled || value.isObject(), "a card comes from an object");

    QMap<QString, QString> labels;
    const Shape labelShape = HttpProfileFun::readConfirmedLabels(value, labels);
    FuzzSupport::check((labelShape == Shape::Filled) == !labels.isEmpty(), "filled labels are not empty");

    QString emails;
    const Shape emailShape = HttpProfileFun::readEmailsData(value, emails);
    FuzzSupport::check((emailShape == Shape::Filled) == !emails.isEmpty(), "filled e-mails are not empty");

    UserResourceData resource;
    const Shape resourceShape = HttpProfileFun::readUserResourceData(value, resource);
    FuzzSupport::check(resourceShape != Shape::Filled || value.isObject(), "a source comes from an object");
    FuzzSupport::check(resource.strRequestText.isEmpty(), "the reader leaves the session id to the caller");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    const QString text = FuzzSupport::utf8(data, size);
    Json::Value root;
    SafeJson::parse(text, root);
    readAll(root);
    readAll(SafeJson::member(root, "data"));

    const QString folder = QStringLiteral("/data/head");
    const HttpProfileFun::AvatarNames names = HttpProfileFun::avatarNames(text, folder + QStringLiteral("/p"));
    FuzzSupport::check(!names.fileName.contains(QLatin1Char('/')) && names.fileName != QLatin1String("..")
                           && names.fileName != QLatin1String("."),
                       "an avatar file name is one leaf", names.fileName);
    FuzzSupport::check(names.savePath.isEmpty() || names.savePath.startsWith(folder + QLatin1Char('/')),
                       "an avatar is saved under its folder", names.savePath);
    return 0;
}
