#include "library/ratings.h"

#include "context/context.h"

namespace brisk {

int ratingOf(const AppContext&, const std::string&) {
    return 0;
}

}  // namespace brisk
