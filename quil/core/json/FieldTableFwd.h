#pragma once

namespace quil {

// Records declare `static const FieldTable<Record>& fields();` with only this forward declaration.
template <typename T>
class FieldTable;

}  // namespace quil
