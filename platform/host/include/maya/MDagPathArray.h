/*
 * Gives a list of DAG paths its own class name, with behaviour and constructors inherited from the
 * shared array template.
 */
#pragma once

#include <maya/MArrayOf.h>
#include <maya/MDagPath.h>

class MDagPathArray : public MArrayOf<MDagPath> {
public:
    using MArrayOf::MArrayOf;
};
