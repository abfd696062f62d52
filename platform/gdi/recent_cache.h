// A cache that keeps what was used most recently: the values least
// recently used give way once there are more than a number of them, or once
// what they cost together goes over a budget. A value given out stays alive
// with its holder after the cache has let it go.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <utility>

namespace plat::gdi {

template <class Key, class Value>
class RecentCache {
public:
    // `cost` tells what the values in the cache cost together.
    using Cost = std::function<std::size_t(const std::list<std::pair<Key, std::shared_ptr<Value>>>&)>;

    RecentCache(std::size_t most_values, std::size_t budget, Cost cost)
        : most_values_(most_values), budget_(budget), cost_(std::move(cost)) {}

    std::shared_ptr<Value> find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        recent_.splice(recent_.begin(), recent_, it->second);
        return it->second->second;
    }

    void add(const Key& key, std::shared_ptr<Value> value) {
        if (auto it = index_.find(key); it != index_.end()) {
            recent_.erase(it->second);
            index_.erase(it);
        }
        recent_.emplace_front(key, std::move(value));
        index_.emplace(key, recent_.begin());
        // The newest value stays, whatever it costs.
        while (recent_.size() > 1 && (recent_.size() > most_values_ || cost_(recent_) > budget_)) {
            index_.erase(recent_.back().first);
            recent_.pop_back();
        }
    }

    std::size_t size() const { return recent_.size(); }

private:
    std::size_t most_values_;
    std::size_t budget_;
    Cost cost_;
    std::list<std::pair<Key, std::shared_ptr<Value>>> recent_;  // most recent first
    std::map<Key, typename std::list<std::pair<Key, std::shared_ptr<Value>>>::iterator> index_;
};

}  // namespace plat::gdi
