#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tour.h"

namespace tour {

/// What every walk keeps: its first fault, after which every step does nothing, and the pictures
/// it has saved, numbered in the order they were taken. A walk says how a picture is drawn.
class Steps {
public:
    Steps(const Options& options, std::vector<std::string>& saved, std::string prefix)
        : options_(options), saved_(saved), prefix_(std::move(prefix)) {}
    virtual ~Steps() = default;
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;

    void Check(bool reached, const std::string& what) {
        if (failed_.empty() && !reached) {
            failed_ = what;
        }
    }
    /// Saves what the screen shows as "NN-<prefix><name>.png" in the walk's folder.
    void Shot(const std::string& name) {
        if (!failed_.empty()) {
            return;
        }
        ++shots_;
        const std::string file =
            (shots_ < 10 ? "0" : "") + std::to_string(shots_) + "-" + prefix_ + name + ".png";
        if (!SavePng(options_.folder + "/" + file)) {
            failed_ = "cannot write " + options_.folder + "/" + file;
            return;
        }
        saved_.push_back(file);
    }
    const std::string& Failed() const { return failed_; }

protected:
    virtual bool SavePng(const std::string& path) = 0;

    std::string failed_;

private:
    const Options& options_;
    std::vector<std::string>& saved_;
    std::string prefix_;
    int shots_ = 0;
};

}  // namespace tour
