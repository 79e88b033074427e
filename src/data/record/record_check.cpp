/*
 * Brings a loaded record back within the limits its descriptors state, changing it in place and
 * collecting the names of the members it had to alter. The walk over GameData::Fields handles each
 * member by its kind, and a last step handles the one rule the descriptors cannot express. It
 * belongs after the JSON reading, which leaves a null array empty and a short one short. Running
 * it again on its own result changes nothing.
 */
#include "data/record/record_check.h"

#include <cmath>

namespace {

// Returns whether the array grew. The resize keeps the stored entries in front and
// value-initialises the new ones: 60 stored entries of a 100-entry array keep places 0..59 and
// gain 40 zeros.
template <class V>
bool extend(V& values, int32_t length) {
    if (values.size() >= static_cast<size_t>(length)) return false;
    values.resize(static_cast<size_t>(length));
    return true;
}

}  // namespace

std::vector<std::string_view> CheckRecord(GameData& d) {
    std::vector<std::string_view> changed;
    for (const FieldInfo& f : GameData::Fields()) {
        bool touched = false;
        switch (f.kind) {
            case FieldKind::IntArray: {
                auto& v = f.of<FieldKind::IntArray>(d);
                touched = extend(v, f.length);
                // Each negative entry is corrected on its own and the others keep their stored
                // values; the entries just added are 0 and pass.
                if (f.check == FieldCheck::NonNegative)
                    for (auto& x : v)
                        if (x < 0) x = 0, touched = true;
                break;
            }
            case FieldKind::BoolArray: touched = extend(f.of<FieldKind::BoolArray>(d), f.length); break;
            case FieldKind::FloatArray: touched = extend(f.of<FieldKind::FloatArray>(d), f.length); break;
            case FieldKind::Int: {
                auto& x = f.of<FieldKind::Int>(d);
                // A null key was read as 0, so it too ends up as 1 here.
                if (f.check == FieldCheck::Worn && x <= 0) x = 1, touched = true;
                if (f.check == FieldCheck::NonNegative && x < 0) x = 0, touched = true;
                break;
            }
            case FieldKind::Double: {
                auto& x = f.of<FieldKind::Double>(d);
                // Written as a negated test because every comparison with a NaN is false, so x < 0
                // would let a NaN through.
                if (f.check == FieldCheck::NonNegative && !(x >= 0)) x = 0, touched = true;
                break;
            }
            // Text, Long, Float and Bool members are left as they were read, whatever their check
            // says.
            default: break;
        }
        if (touched) changed.push_back(f.name);
    }
    // 100 itself is legal and stays, while 101 or -1 becomes 100. This member's check is Keep, so
    // the loop above has not already listed its name.
    if (d.Random_Numb_Num < 0 || d.Random_Numb_Num > 100) {
        d.Random_Numb_Num = 100;
        changed.push_back("Random_Numb_Num");
    }
    return changed;
}
