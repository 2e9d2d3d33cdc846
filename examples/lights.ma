//Maya ASCII 2017 scene
// Three balls in the dark. From the left: a warm sphere light, a white spot, and a cold plane light.
requires maya "2017";
requires "vantor" "1.0.0";
currentUnit -l centimeter -a degree -t film;

createNode transform -n "shot";
	setAttr ".translate" -type "double3" 0 6 18;
	setAttr ".rotate" -type "double3" -13 0 0;
createNode camera -n "shotShape" -p "shot";
	setAttr ".focalLength" 42;

createNode vantorSettings -n "vantorSettings";
	setAttr ".pluginVersion" 1114137;
	setAttr ".vntVersion" 8010400;
createNode vantorKernel -n "kernel";
	setAttr ".KernelType" 1;
	setAttr ".MaxSamples" 128;
connectAttr "kernel.outKernel" "vantorSettings.Kernel";
createNode transform -n "night";
createNode vantorSunSky -n "nightShape" -p "night";
	setAttr ".Power" 0.005;
connectAttr "nightShape.outEnv" "vantorSettings.Environment";

createNode vantorDiffuseMaterial -n "plaster";
createNode shadingEngine -n "plasterSG";
connectAttr "plaster.outColor" "plasterSG.surfaceShader";
createNode polyPlane -n "plane";
	setAttr ".width" 60;
	setAttr ".height" 60;
createNode polySphere -n "sphere";
	setAttr ".radius" 1;
	setAttr ".subdivisionsAxis" 64;
	setAttr ".subdivisionsHeight" 32;

createNode transform -n "floor";
createNode mesh -n "floorShape" -p "floor";
connectAttr "plane.output" "floorShape.inMesh";
connectAttr "floorShape.instObjGroups" "plasterSG.dagSetMembers" -na;

createNode transform -n "wall";
	setAttr ".translate" -type "double3" 0 0 -4;
	setAttr ".rotate" -type "double3" 90 0 0;
createNode mesh -n "wallShape" -p "wall";
connectAttr "plane.output" "wallShape.inMesh";
connectAttr "wallShape.instObjGroups" "plasterSG.dagSetMembers" -na;

createNode transform -n "left";
	setAttr ".translate" -type "double3" -4.5 1 0;
createNode mesh -n "leftShape" -p "left";
connectAttr "sphere.output" "leftShape.inMesh";
connectAttr "leftShape.instObjGroups" "plasterSG.dagSetMembers" -na;

createNode transform -n "middle";
	setAttr ".translate" -type "double3" 0 1 0;
createNode mesh -n "middleShape" -p "middle";
connectAttr "sphere.output" "middleShape.inMesh";
connectAttr "middleShape.instObjGroups" "plasterSG.dagSetMembers" -na;

createNode transform -n "right";
	setAttr ".translate" -type "double3" 4.5 1 0;
createNode mesh -n "rightShape" -p "right";
connectAttr "sphere.output" "rightShape.inMesh";
connectAttr "rightShape.instObjGroups" "plasterSG.dagSetMembers" -na;

createNode transform -n "bulb";
	setAttr ".translate" -type "double3" -6 2.6 1;
createNode vantorLight -n "bulbShape" -p "bulb";
	setAttr ".Size" -type "float3" 0.6 0.6 0.6;
	setAttr ".Temperature" 2500;
	setAttr ".Power" 500;
	setAttr ".vntCamVis" yes;

createNode transform -n "spot";
	setAttr ".translate" -type "double3" 0 8 2;
	setAttr ".rotate" -type "double3" -76 0 0;
createNode vantorLight -n "spotShape" -p "spot";
	setAttr ".Geometry" 2;
	setAttr ".Power" 120;
	setAttr ".enableBarnDoors" no;

createNode transform -n "panel";
	setAttr ".translate" -type "double3" 6.8 2.6 0;
	setAttr ".rotate" -type "double3" -30 115 0;
createNode vantorLight -n "panelShape" -p "panel";
	setAttr ".Geometry" 1;
	setAttr ".Size" -type "float3" 2 1.4 1;
	setAttr ".Temperature" 12000;
	setAttr ".Power" 200;
	setAttr ".vntCamVis" yes;

setAttr ":perspShape.renderable" no;
select -ne :defaultRenderGlobals;
	setAttr ".currentRenderer" -type "string" "VantorRender";
	setAttr ".imageFormat" 32;
select -ne :defaultResolution;
	setAttr ".width" 960;
	setAttr ".height" 400;
	setAttr ".deviceAspectRatio" 2.4;
