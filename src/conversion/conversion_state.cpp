// The conversion state owns what a run builds; its parts are destroyed with it.
#include "conversion/conversion_state.h"

namespace quillon {

ConversionState::~ConversionState() = default;

} // namespace quillon
