#pragma once

#include <cstdint>

namespace twofold {

// The body of the requests that name one community level and its author: {"sid", "author_id"}.
struct Request_SidAuthorBody {
    int32_t sid = 0;
    int32_t author_id = 0;
    template <class W>
    void Fields(W& w) const {
        w("sid", sid);
        w("author_id", author_id);
    }
};

}  // namespace twofold
