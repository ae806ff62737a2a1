/*
 * Brings the output folder up to date by running only the jobs whose inputs changed or whose files
 * are gone. The manifest carries each job's key, files and index lines from one run to the next,
 * so the shared indexes can be rebuilt without running every job. It is saved with blank keys
 * before the work starts and in full at the end. A job that throws is reported and counted while
 * the others go on.
 */
#include "Job.h"
#include "Manifest.h"
#include "Parallel.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <set>

namespace bake {
namespace {

constexpr const char* MANIFEST = ".manifest.json";

void addCopyJobs(Jobs& jobs, const fs::path& from, const fs::path& to)
{
    for (const fs::path& file : filesUnder(from)) {
        const std::string name = to / file.lexically_relative(from);
        const std::string bytes = readFile(file);
        jobs.push_back({name, file, bytes, [=] { return Product{{{name, bytes}}, {}}; }});
    }
}

Jobs findJobs(const fs::path& assets)
{
    Jobs jobs;
    addAudioJobs(jobs, assets); // the slowest go first
    addAtlasJobs(jobs, assets);
    addFontJobs(jobs, assets);
    addCopyJobs(jobs, assets / "lang", "Data");
    addCopyJobs(jobs, assets / "data", "Data");
    addCopyJobs(jobs, assets / "shaders", "shaders");

    // Names must be unique because they are the manifest's keys; "lang" and "data", for instance,
    // are both copied into "Data".
    std::map<std::string, fs::path> sources;
    for (const Job& job : jobs)
        if (const auto [first, isNew] = sources.emplace(job.name, job.source); !isNew)
            throw Error(job.source, fmt::format("{} is also made from {}", job.name, first->second.string()));
    return jobs;
}

bool isCurrent(const Record& record, const Job& job, const fs::path& output)
{
    // A blank key matches no hash, which is how an unfinished or failed job gets another try.
    // Files are only checked for being there, not for their contents.
    return record.key == keyOf(job.inputs) &&
           std::ranges::all_of(record.files, [&](const std::string& file) { return fs::exists(output / file); });
}

Record runJob(const Job& job, const fs::path& output)
{
    // The whole product is made before the first write, so a job that throws here leaves its old
    // files as they were.
    const Product product = job.make();
    Record record{keyOf(job.inputs), {}, product.listings};
    for (const auto& [file, bytes] : product.files) {
        writeFile(output / file, bytes);
        record.files.push_back(file);
    }
    return record;
}

void writeIfChanged(const fs::path& file, const std::string& text)
{
    if (!fs::exists(file) || readFile(file) != text)
        writeFile(file, text);
}

void writeListings(const Manifest& manifest, const fs::path& output)
{
    // Both indexes start out empty so that they are written even if no job adds a line. The
    // manifest is sorted by job name, so the order in which jobs finish does not show.
    std::map<std::string, std::string> listings{{SPRITE_INDEX, ""}, {CLIP_INDEX, ""}};
    for (const auto& [name, record] : manifest)
        for (const auto& [file, lines] : record.listings)
            listings[file] += lines;
    for (const auto& [file, text] : listings)
        writeIfChanged(output / file, text);
}

/// Only files that the baker itself wrote are ever removed.
void removeOrphans(const Manifest& before, const Manifest& after, const fs::path& output)
{
    // Files are compared across all jobs, so one that has passed from one job to another stays.
    std::set<std::string> wanted;
    for (const auto& [name, record] : after)
        wanted.insert(record.files.begin(), record.files.end());
    for (const auto& [name, record] : before)
        for (const std::string& file : record.files)
            if (!wanted.contains(file))
                fs::remove(output / file);
}

} // namespace

bool bakeAll(const fs::path& assets, const fs::path& output)
{
    const Jobs jobs = findJobs(assets);
    const Manifest before = readManifest(output / MANIFEST);
    Manifest after;
    std::vector<const Job*> stale;
    for (const Job& job : jobs) {
        // Starts from the old record, so that a job which fails keeps its former files and index
        // lines.
        Record& record = after[job.name];
        if (before.contains(job.name))
            record = before.at(job.name);
        if (!isCurrent(record, job, output)) {
            record.key.clear();
            stale.push_back(&job);
        }
    }
    // Should this run be cut short, nothing that it has overwritten may pass for the older version.
    if (!stale.empty()) {
        Manifest interim = after;
        // insert skips names that are already there, so the blank keys survive. It only adds jobs
        // that are gone from the assets, whose files a later run must still know in order to
        // remove them.
        interim.insert(before.begin(), before.end());
        writeFile(output / MANIFEST, manifestText(interim));
    }

    std::atomic<std::size_t> failures = 0;
    parallelFor(stale.size(), [&](std::size_t index) {
        const Job& job = *stale[index];
        try {
            // Each entry was made in the loop above, so at() changes nothing in the map's
            // structure and each thread assigns a record of its own.
            after.at(job.name) = runJob(job, output);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            ++failures;
        }
    });

    writeListings(after, output);
    removeOrphans(before, after, output);
    // Saved last, so that orphans are forgotten only once they have been removed.
    writeIfChanged(output / MANIFEST, manifestText(after));
    if (!stale.empty())
        fmt::print("Baked {} of {} assets\n", stale.size() - failures, jobs.size());
    return failures == 0;
}

} // namespace bake
