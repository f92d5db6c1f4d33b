/*
 * Runs the pack jobs in parallel and builds the bundles from their results. Each job's result is
 * an archive in the work folder, named by a hash of the job's description and reused while its
 * recorded inputs keep their fingerprints. Bundles are then assembled from these archives unless
 * their stamp is unchanged. The manifest follows, since it hashes the finished bundles, and the
 * removal of leftover files comes last.
 */
#include "tools/pack/packer.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "base/error.h"
#include "base/files.h"
#include "engine/assets/content_layout.h"
#include "engine/assets/manifest.h"
#include "tools/pack/sources.h"

namespace halcyra {
namespace {

namespace fs = std::filesystem;

// What a job made is kept as an archive of "<bundle>/<asset path>" entries, beside this list of what it read.
constexpr std::string_view kInputsEntry = "inputs";

std::string Digest(std::string_view text) {
    return ContentHash::Of(text).ToString();
}

// The threads take indices from one shared counter until none are left, so `work` must be able to
// run for different indices at once. A failure does not stop the others; the messages are joined
// and thrown as one Error at the end.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::string failures;
    const auto workUntilDone = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& failure) {
                // Caught inside the thread, because an exception that leaves a thread's function
                // ends the program.
                const std::scoped_lock lock(mutex);
                failures += failures.empty() ? failure.what() : "\n" + std::string(failure.what());
            }
        }
    };
    {
        // The end of this block joins the threads, so `failures` can be read below without the
        // lock.
        std::vector<std::jthread> workers;
        // hardware_concurrency() may return 0 when the number is unknown.
        while (workers.size() < std::max(1u, std::thread::hardware_concurrency())) {
            workers.emplace_back(workUntilDone);
        }
    }
    if (!failures.empty()) {
        throw Error(failures);
    }
}

void RemoveFilesExcept(const fs::path& folder, const std::set<std::string>& kept) {
    for (const std::string& file : ListFiles(folder)) {
        if (!kept.contains(file)) {
            fs::remove(folder / file);
        }
    }
}

class Packer {
public:
    explicit Packer(const PackRequest& request)
        : request_(request), layout_{request.outputFolder}, workFolder_(request.outputFolder / "work") {}

    PackSummary Run() {
        std::vector<PackJob> jobs = PlanJobs(request_.contentFolder);
        // Sized beforehand, so that each thread writes to its own element and needs no lock.
        results_.resize(jobs.size());
        // If a job fails this throws before a bundle is touched. The archives of finished jobs
        // stay, and the next run can reuse them.
        RunInParallel(jobs.size(), [&](std::size_t index) { results_[index] = Refresh(jobs[index]); });

        const std::vector<std::string> bundles = BundleNames();
        RunInParallel(bundles.size(), [&](std::size_t index) { Assemble(bundles[index]); });
        WriteManifest(bundles);
        RemoveLeftovers(bundles);
        return {jobsRun_, bundlesWritten_};
    }

private:
    // What assembling needs to know of a job, without keeping its assets in memory.
    struct JobResult {
        std::string key;
        std::string inputs;
        std::set<std::string> bundles;
    };

    // Any change to these parts gives another file name, so the old result is simply not found and
    // is later removed as a leftover. The contents of sources are not part of the key; IsCurrent
    // checks those.
    std::string KeyOf(const PackJob& job) const {
        const PackRule& rule = job.Rule();
        std::string identity = request_.generator;
        for (const std::string& part : {rule.step, rule.bundle, job.Source(), job.AssetPath()}) {
            identity += "\n" + part;
        }
        for (const auto& [name, value] : rule.options) {
            identity += fmt::format("\n{}={}", name, value);
        }
        return Digest(identity);
    }

    JobResult Refresh(PackJob& job) {
        const std::string key = KeyOf(job);
        if (!IsCurrent(workFolder_ / key)) {
            RunJob(job, workFolder_ / key);
        }
        // Read back from the file even after a fresh run, so new and kept results take the same
        // path.
        const Archive made = Archive::Open(workFolder_ / key);
        JobResult result{key, made.Read(kInputsEntry)->bytes, {}};
        for (const std::string& path : made.Paths()) {
            if (path != kInputsEntry) {
                // The bundle is the part before the first slash: "ui/Main/Shop.xml" belongs to
                // "ui".
                result.bundles.insert(path.substr(0, path.find('/')));
            }
        }
        return result;
    }

    // Anything that throws here, such as an archive without its list of inputs, means that the job
    // has to run.
    bool IsCurrent(const fs::path& made) const {
        try {
            std::istringstream inputs(Archive::Open(made).Read(kInputsEntry).value().bytes);
            // Reads the lines RunJob writes. The fingerprint ends at the first space and the
            // source takes the rest of the line, so a path may contain spaces.
            for (std::string fingerprint, source; std::getline(inputs >> fingerprint >> std::ws, source);) {
                if (FingerprintOf(request_.contentFolder, source) != fingerprint) {
                    return false;
                }
            }
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    void RunJob(PackJob& job, const fs::path& made) {
        try {
            // The result of Find is used unchecked, so the rule must name a registered step by
            // now.
            PackStep::Find(job.Rule().step)->run(job);
        } catch (const std::exception& failure) {
            // Many messages may already name the source; the origin is put in front of those that
            // do not.
            const bool namesSource = std::string_view(failure.what()).find(job.Source()) != std::string_view::npos;
            throw Error(fmt::format("{}{}", namesSource ? "" : job.Origin() + ": ", failure.what()));
        }
        // The list of inputs must stay the first entry, since the loop below fills it through
        // front().
        std::vector<AssetFile> entries{{std::string(kInputsEntry), "", ""}};
        for (const auto& [source, fingerprint] : job.Inputs()) {
            entries.front().bytes += fmt::format("{} {}\n", fingerprint, source);
        }
        for (auto& [bundle, assets] : job.Outputs()) {
            for (AssetFile& asset : assets) {
                entries.push_back({bundle + "/" + asset.path, asset.origin, std::move(asset.bytes)});
            }
        }
        // Reached only if the step succeeded, so a failed job stores no result.
        WriteTextFile(made, Archive::Write(std::move(entries)));
        ++jobsRun_;
    }

    // The set sorts the names and drops duplicates, so their order does not depend on the jobs.
    std::vector<std::string> BundleNames() const {
        std::set<std::string> names;
        for (const JobResult& result : results_) {
            names.insert(result.bundles.begin(), result.bundles.end());
        }
        return {names.begin(), names.end()};
    }

    void Assemble(const std::string& bundle) {
        std::string stamp;
        // One digest for each contributing job, in job order. The stamp changes when a job joins,
        // leaves or moves, or when its key or inputs change.
        for (const JobResult& result : results_) {
            stamp += result.bundles.contains(bundle) ? Digest(result.key + result.inputs) : "";
        }
        const fs::path stampFile = workFolder_ / bundle;
        const fs::path file = bundle == PackJob::kBuiltIn ? layout_.BuiltIn() : layout_.Bundles() / bundle;
        const bool isLoose = bundle == PackJob::kLoose;
        // Loose assets have no single file to look for, so for them the stamp alone decides.
        if ((isLoose || fs::exists(file)) && fs::exists(stampFile) && ReadTextFile(stampFile) == stamp) {
            return;
        }
        if (isLoose) {
            for (const AssetFile& asset : Collect(bundle)) {
                WriteTextFile(request_.outputFolder / asset.path, asset.bytes);
            }
        } else {
            WriteTextFile(file, Archive::Write(Collect(bundle)));
            ++bundlesWritten_;
        }
        // Written last: if writing the assets fails, the old stamp stays and the work is done
        // again next time.
        WriteTextFile(stampFile, stamp);
    }

    std::vector<AssetFile> Collect(const std::string& bundle) const {
        const std::string prefix = bundle + "/";
        std::map<std::string, std::string> originByPath;
        std::vector<AssetFile> assets;
        for (const JobResult& result : results_) {
            if (!result.bundles.contains(bundle)) {
                continue;
            }
            const Archive made = Archive::Open(workFolder_ / result.key);
            for (const std::string& path : made.Paths()) {
                if (!path.starts_with(prefix)) {
                    continue;
                }
                AssetFile& asset = assets.emplace_back(*made.Read(path));
                asset.path.erase(0, prefix.size());
                // `path` still has its bundle prefix here, while asset.path has lost it:
                // "ui/Main/Shop.xml" goes into "ui" as "Main/Shop.xml".
                if (const auto [earlier, isNew] = originByPath.emplace(path, asset.origin); !isNew) {
                    throw Error(fmt::format("{}: {} already gives {} the asset \"{}\"", asset.origin, earlier->second,
                                            bundle, asset.path));
                }
            }
        }
        return assets;
    }

    void WriteManifest(const std::vector<std::string>& bundles) const {
        Manifest manifest;
        for (const std::string& name : bundles) {
            if (name != PackJob::kBuiltIn && name != PackJob::kLoose) {
                // Hashed from the file, because Assemble may have left an unchanged bundle alone.
                manifest.bundles.push_back({name, ContentHash::Of(ReadTextFile(layout_.Bundles() / name))});
            }
        }
        const std::string bytes = manifest.ToBundle();
        // An unchanged manifest is not rewritten, so its modification time stays as well.
        if (!fs::exists(layout_.ManifestFile()) || ReadTextFile(layout_.ManifestFile()) != bytes) {
            WriteTextFile(layout_.ManifestFile(), bytes);
        }
    }

    void RemoveLeftovers(const std::vector<std::string>& bundles) const {
        // One set serves both folders: a bundle's name is also the name of its stamp in the work
        // folder, and the keys name the job archives there.
        std::set<std::string> kept(bundles.begin(), bundles.end());
        kept.emplace(Manifest::kBundleName);
        for (const JobResult& result : results_) {
            kept.insert(result.key);
        }
        RemoveFilesExcept(layout_.Bundles(), kept);
        RemoveFilesExcept(workFolder_, kept);
    }

    // A reference, so the request must outlive the packer.
    const PackRequest& request_;
    ContentLayout layout_;
    fs::path workFolder_;
    std::vector<JobResult> results_;
    std::atomic<int> jobsRun_ = 0;
    std::atomic<int> bundlesWritten_ = 0;
};

}  // namespace

PackSummary PackContent(const PackRequest& request) {
    return Packer(request).Run();
}

}  // namespace halcyra
