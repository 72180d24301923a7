/*
 * Turns the JSON text of a cloud record into its fields and decodes the save text that one of them
 * carries.
 */
#include "game/data/cloud/firebase_user_data.h"

#include "engine/runtime/encoding/base64.h"
#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Quenwick::User {

FirebaseUserData FirebaseUserData::Parse(std::string_view json) {
    Json members = Json::Parse(json);
    // These two flags are written as numbers.
    for (const char* key : {"p", "sn"}) {
        // A flag that is missing or already a boolean stays as it is; 1 becomes true and 0 false.
        if (Json* flag = members.Find(key); flag && flag->IsInteger())
            flag->Replace(flag->AsInteger() != 0);
    }

    FirebaseUserData record;
    ReadValue(record, members, ReadContext{});
    // The field arrives as Base64 and is overwritten with the decoded bytes, which may only happen
    // once per record.
    const Bytes text = FromBase64(record.d);
    record.d.assign(text.begin(), text.end());
    return record;
}

void FirebaseUserData::Fields(FieldList& fields) {
    fields.Add("c", c);
    fields.Add("d", d);
    fields.Add("p", p);
    fields.Add("f", f);
    fields.Add("a", a);
    fields.Add("sn", sn);
    fields.Add("snp", snp);
    fields.Add("snid", snid);
    fields.Add("gi", gi);
    fields.Add("vid", vid);
    fields.Add("v", v);
}

} // namespace Quenwick::User
