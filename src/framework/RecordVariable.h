#pragma once

#include "framework/JsonRecord.h"
#include "framework/Variable.h"

namespace tenfold {

// A variable holding one record, stored as the record's JSON object.
template <class T>
using RecordVariable = Variable<T, JsonSerializer<T>>;

}  // namespace tenfold
