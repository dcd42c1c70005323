/*
 * Maps a service category's JSON keys onto CarService: "name" and "id" fill plain members and the
 * other three fill optional ones, with the table built once on first use.
 */
#include "quil/car/filter/CarService.h"

#include "quil/core/json/FieldTable.h"

namespace quil {

const FieldTable<CarService>& CarService::fields() {
    static const auto table = FieldTable<CarService>()
        .field("name", &CarService::name)
        .field("name2", &CarService::name2)
        .field("id", &CarService::id)
        .field("description", &CarService::description)
        .field("imageUrl", &CarService::imageUrl);
    return table;
}

}  // namespace quil
