/*
 * Builds a JSON array node that keeps the items' given order.
 */
#include "net/transport/JsonArrayOf.h"

Json Engine::Net::JsonArrayOf(std::initializer_list<Json> items) {
    Json array = Json::New();
    array.SetIsArray(true);
    for (const Json& item : items) array.AddItem(item);
    return array;
}
