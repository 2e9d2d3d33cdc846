// Records where every instance is at one time sample.

#include "render/FrameName.h"
#include "translators/base/EngineTree.h"
#include "translators/base/SampleReading.h"
#include "translators/base/SlowCallTimer.h"
#include "translators/geometry/InstancerInputs.h"
#include "translators/geometry/TranslatorInstancer.h"

#include <maya/MAnimControl.h>

#include <algorithm>
#include <new>
#include <numeric>

struct TranslatorInstancer::Instances {
    // Without paths there is nothing to place, and without matrices nowhere to place it. The test
    // also keeps an empty id list away from the minimum and maximum taken later, which need at
    // least one element.
    bool isEmpty() const { return matrices.length() == 0 || paths.length() == 0; }

    MDagPathArray paths;
    MMatrixArray matrices;
    // The entries of pathIndices from pathStartIndices[i] up to, but not including,
    // pathStartIndices[i + 1] name the paths of instance i. With starts {0, 2, 3}, instance 0 has
    // entries 0 and 1, and instance 1 has entry 2.
    MIntArray pathStartIndices, pathIndices, ids;
};

namespace {

/// What all the instances of one path have in common.
struct Prototype {
    InstancerInputs::InputShapeData* record = nullptr;
    MMatrix matrix;
};

bool growScatters(InstancerInputs& inputs, std::size_t length)
{
    try {
        for (InstancerInputs::ScatterData* data : inputs.scatters()) {
            data->m_aMatrices.resize(length);
            data->m_aIds.resize(length);
        }
        return true;
    } catch (const std::bad_alloc&) { // one stray id is enough
        return false;
    }
}

} // namespace

bool TranslatorInstancer::processOneSample(double frame, std::size_t index)
{
    if (!m_pInputs)
        return true;
    if (index == 0)
        m_dDynamicsFrame = m_dInitialFrame = MAnimControl::currentTime().as(MTime::uiUnit());
    if (!goToSample(frame))
        return false;

    Instances instances;
    const bool sampled =
        readInstances(frame, instances) &&
        (instances.isEmpty() || (readIds(frame, instances) && recordInstances(instances, frame, index)));
    // Between samples the time stays where it is. After the last sample, an empty one or one that
    // cannot be read, it goes back to the initial frame; the return is called before `sampled` is
    // tested, so a failed reading does not skip it.
    if (sampled && !instances.isEmpty() && index + 1 < m_uiSamplesCnt)
        return true;
    return returnFromSamples() && sampled;
}

bool TranslatorInstancer::goToSample(double frame)
{
    if (!m_bHasParticleSystem)
        return goToSampleFrame(frame);
    evaluateDynamics(frame);
    return true;
}

bool TranslatorInstancer::returnFromSamples()
{
    if (!m_bHasParticleSystem)
        return restoreInitialFrame(m_dInitialFrame);
    evaluateDynamics(m_dInitialFrame);
    return true;
}

void TranslatorInstancer::evaluateDynamics(double frame)
{
    // Runs the dynamics only when the frame changes. Starting at 10 with samples at 10 and 10.5,
    // the first sample evaluates nothing, the second moves to 10.5 and the return moves back to
    // 10.
    if (std::exchange(m_dDynamicsFrame, frame) != frame)
        m_ParticleSystem.evaluateDynamics(MTime(frame, MTime::uiUnit()), false);
}

bool TranslatorInstancer::readInstances(double frame, Instances& instances) const
{
    const SlowCallTimer timer(m_ullMayaApiInefficiencyTime);
    const MStatus status = m_Instancer.allInstances(instances.paths, instances.matrices, instances.pathStartIndices,
                                                    instances.pathIndices);
    return checked(status,
                   "Vantor: Error getting input geometry" + forInstancer() + " (frame " + frameName(frame) + "): ");
}

bool TranslatorInstancer::readIds(double frame, Instances& instances) const
{
    MIntArray& ids = instances.ids;
    if (!m_bHasParticleSystem) {
        ids.setLength(instances.matrices.length());
        std::iota(ids.begin(), ids.end(), 0);
        return true;
    }
    m_ParticleSystem.particleIds(ids);
    // Ids become array positions in recordInstances(), so there must be one for each matrix and
    // none below 0.
    if (ids.length() != instances.matrices.length() || std::ranges::min(ids) < 0)
        return reportError("Vantor: Unexpected eror, wrong particle IDs data in instancer " + inQuotes(m_NodeName) +
                           " (frame " + frameName(frame) + ")");
    return true;
}

/// A transform without a single shape stands for its first child.
bool TranslatorInstancer::resolveShape(MDagPath& path) const
{
    MStatus status = path.extendToShape();
    if (!status && path.childCount() > 0) {
        if (!(status = path.push(path.child(0))))
            return reportError("Vantor: Error getting input geometry path" + forInstancer() + ": ", status);
        status = path.extendToShape();
    }
    return checked(status, "Vantor: Error getting input geometry" + forInstancer() + ": ");
}

bool TranslatorInstancer::recordInstances(const Instances& instances, double frame, std::size_t index)
{
    const auto fail = [&] {
        return reportError("Vantor: Error during translation of instancer " + inQuotes(m_NodeName) +
                           " (frame: " + frameName(frame) + ")");
    };
    // The count never shrinks between samples, since earlier ones may hold higher ids. Space goes
    // by the highest id, not by the number of instances: a single particle with id 999 and 2
    // samples needs 2000 entries in each scatter.
    m_uiMaxIdCount = std::max(m_uiMaxIdCount, static_cast<std::size_t>(std::ranges::max(instances.ids)) + 1);
    if (!growScatters(*m_pInputs, m_uiMaxIdCount * m_uiSamplesCnt))
        return fail();

    // Below a transform, the instancer inherits the correction from its placement.
    const bool correctsUpAxis = EngineTree::hangsAtTopLevel(m_Instancer);
    // Lives for one sample, so the matrix of a moving shape is read anew at the next. Within the
    // sample, a path is resolved when the first instance uses it.
    std::vector<Prototype> prototypes(instances.paths.length());
    for (unsigned i = 0; i < instances.matrices.length(); ++i) {
        const int id = instances.ids[i];
        for (int k = instances.pathStartIndices[i]; k < instances.pathStartIndices[i + 1]; ++k) {
            Prototype& prototype = prototypes[instances.pathIndices[k]];
            if (!prototype.record) {
                MDagPath shape = instances.paths[instances.pathIndices[k]];
                if (!resolveShape(shape))
                    return false;
                prototype = {m_pInputs->find(shape), shape.inclusiveMatrix()};
                if (!prototype.record)
                    return fail();
            }
            if (InstancerInputs::ScatterData* data = prototype.record->scatterFor(id)) {
                // Maya multiplies row vectors, so the shape's own world matrix applies first and
                // the instance's matrix after it.
                MMatrix matrix = prototype.matrix * instances.matrices[i];
                if (correctsUpAxis)
                    correctUpAxis(matrix);
                // The samples of one id lie side by side, so growing the arrays for a higher id
                // leaves earlier entries in place. With 3 samples, id 4 at sample 1 goes to 4 * 3
                // + 1 = 13.
                data->m_aMatrices[id * m_uiSamplesCnt + index] = toEngineMatrix(matrix);
                data->m_aIds[id * m_uiSamplesCnt + index] = id;
            }
        }
    }
    return true;
}
