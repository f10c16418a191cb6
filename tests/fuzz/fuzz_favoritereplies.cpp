// The favourites list reader on any text. It may read nonsense as it likes; it
// must not crash, hang or throw, keeps only items that name a kind, and every
// item it keeps writes an add-favourite JSON of the same kind that reads back.

#include "common/SafeJson.h"
#include "http/HttpFavorite.h"
#include "records/FavoriteData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    Json::Value root;
    if (!SafeJson::parse(FuzzSupport::utf8(data, size), root))
        return 0;
    int totalCount = 0;
    QList<FavoriteData> list;
    const bool ok = HttpFavorite::resolveGetFavoriteListJson(root, &totalCount, &list);
    FuzzSupport::check(ok || (list.isEmpty() && totalCount == 0), "a refused reply gives nothing");
    for (const FavoriteData &favorite : list) {
        FuzzSupport::check(!favorite.favoriteType.isEmpty(), "kept items name their kind");
        const FavoriteData copy(favorite);
        Json::Value written;
        FuzzSupport::check(SafeJson::parse(buildFavoriteJson(copy), written), "the add JSON parses",
                           favorite.favoriteType);
        FuzzSupport::check(SafeJson::getText(written, "favoriteType") == favorite.favoriteType,
                           "the add JSON keeps the kind", favorite.favoriteType);
    }
    return 0;
}
