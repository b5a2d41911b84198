#pragma once
// The collision pass of a frame: every actor of the list, in list order,
// against every physics object, in list order, that it overlaps. Both walks
// follow the list's pass rules: an object appended during the pass is
// visited, one put in front is not, one removed is skipped.
class TObjectList;

void CollisionPass(TObjectList& list);
