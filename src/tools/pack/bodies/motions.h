// Makes clips from a few key poses.
#pragma once

#include <map>
#include <string>

#include "base/xml.h"
#include "tools/pack/glb_writer.h"

namespace halcyra {

// "Arm.R" for "Arm.L" and the other way round; a name without a side stays.
std::string OtherSide(std::string name);

// The <Pose> and <Motion> elements of one body. A later one replaces an earlier one of its name.
class Motions {
public:
    void AddPose(const XmlElement& pose) { poses_[pose.Require("name")] = &pose; }
    void AddMotion(const XmlElement& motion) { motions_[motion.Require("name")] = &motion; }

    // Bones that the model lacks are passed over, so that one motion serves many kinds of body.
    std::vector<AnimationClip> Bake(const std::vector<GlbNode>& nodes, float scale) const;

private:
    // Keyed by "Bone" for Euler angles, "Bone-move" for an offset and "Bone-scale".
    using Pose = std::map<std::string, Vec3>;

    Pose ReadPose(const XmlElement& element, const std::string& base, int depth = 0) const;
    AnimationClip BakeMotion(const XmlElement& motion, const std::vector<GlbNode>& nodes, float scale) const;

    std::map<std::string, const XmlElement*> poses_;
    std::map<std::string, const XmlElement*> motions_;
};

}  // namespace halcyra
