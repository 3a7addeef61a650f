// The publisher's answers, as the game reads them: the input as a reply of its service (to a login, a real-name check,
// a request for goods or for a bundle of resources), as the list of goods shipped with the game, and as the goods that
// the game stored from the service's last good answer. A text of another shape gives nothing; any exception that
// escapes, and any crash, is a fault of a reader. Goods that the game stores must read back as themselves, since the
// stored copy is what the shop offers when the service cannot be reached.
#include "sdk/net/ServiceReplies.h"
#include "support/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

namespace {

using Goods = ServiceReplies::Goods;

bool Same(const Goods& a, const Goods& b) {
    const auto sameItem = [](const auto& x, const auto& y) {
        return x.price == y.price && x.actionId == y.actionId && x.productName == y.productName;
    };
    return a.Platforms == b.Platforms && a.code == b.code && std::ranges::equal(a.data, b.data, sameItem);
}

void MustReadBack(const Goods& goods) {
    const std::string stored = ServiceReplies::WriteGoods(goods);
    const std::optional<Goods> read = ServiceReplies::ReadGoods(stored);
    if (read && Same(*read, goods)) return;
    std::fprintf(stderr, "The goods stored as\n%s\ndo not read back as themselves.\n", stored.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Bytes(data, size));
    ServiceReplies::ReadLogin(text);
    ServiceReplies::ReadAuthenticationStatus(text);
    ServiceReplies::ReadArchive(text);
    if (const std::optional<Goods> goods = ServiceReplies::ReadGoods(text)) MustReadBack(*goods);
    for (const Goods& list : ServiceReplies::ReadGoodsLists(text)) MustReadBack(list);
    return 0;
}
