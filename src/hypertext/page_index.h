// The pages that reference entries name, by identity.
#pragma once

#include "hypertext/flat_index.h"
#include "hypertext/reference_list_types.h"

namespace quillon {

using PageIndex = FlatIndex<PageSlot>;

} // namespace quillon
