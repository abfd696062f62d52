/*
 * Hands out a storage's elements one batch at a time as STATSTG records. `next_` is the only state
 * that moves: `Next` and `Skip` advance it, `Reset` returns it to the start, and it never passes
 * the end of the list.
 */
#include "element_enumerator.h"

#include "element_stat.h"

namespace plat::ole {

ElementEnumerator::ElementEnumerator(std::vector<std::shared_ptr<Element>> elements, std::size_t next)
    : elements_(std::move(elements)), next_(next) {}

HRESULT ElementEnumerator::QueryInterface(REFIID iid, void** object) {
    return query_interface<IEnumSTATSTG>(this, IID_IEnumSTATSTG, iid, object);
}

HRESULT ElementEnumerator::Next(ULONG count, STATSTG* elements, ULONG* fetched) {
    if (fetched) *fetched = 0;
    if (!elements && count > 0) return STG_E_INVALIDPOINTER;
    ULONG done = 0;
    while (done < count && next_ < elements_.size()) {
        const Element& element = *elements_[next_];
        if (HRESULT result = fill_stat(element, element.name, 0, STATFLAG_DEFAULT, &elements[done]); FAILED(result))
            return result;
        ++done;
        ++next_;
    }
    if (fetched) *fetched = done;
    // Fewer than asked is no error: 5 asked with 3 left fills three records and gives S_FALSE.
    return done == count ? S_OK : S_FALSE;
}

HRESULT ElementEnumerator::Skip(ULONG count) {
    // Compared with what is left instead of adding first, so a huge count cannot wrap around.
    const std::size_t left = elements_.size() - next_;
    if (count > left) {
        next_ = elements_.size();
        return S_FALSE;
    }
    next_ += count;
    return S_OK;
}

HRESULT ElementEnumerator::Reset() {
    next_ = 0;
    return S_OK;
}

HRESULT ElementEnumerator::Clone(IEnumSTATSTG** clone) {
    // The clone starts at the current position and then moves independently.
    if (!clone) return STG_E_INVALIDPOINTER;
    *clone = ElementEnumerator::create(elements_, next_);
    return S_OK;
}

}  // namespace plat::ole
