//Maya ASCII 2017 scene
// A subdivision surface among pebbles. The pebbles are instances of one hidden mesh, which share out three virtual
// materials.
requires maya "2017";
requires "vantor" "1.0.0";
currentUnit -l centimeter -a degree -t film;

createNode transform -n "shot";
	setAttr ".translate" -type "double3" 0 7.4 15;
	setAttr ".rotate" -type "double3" -25.5 0 0;
createNode camera -n "shotShape" -p "shot";
	setAttr ".focalLength" 33;

createNode vantorSettings -n "vantorSettings";
	setAttr ".pluginVersion" 1114137;
	setAttr ".vntVersion" 8010400;
createNode vantorKernel -n "kernel";
	setAttr ".KernelType" 1;
	setAttr ".MaxSamples" 64;
connectAttr "kernel.outKernel" "vantorSettings.Kernel";
createNode transform -n "sky";
createNode vantorSunSky -n "skyShape" -p "sky";
	setAttr ".Type" 1;
	setAttr ".SunDir" -type "float3" -0.6 0.7 0.39;
	setAttr ".SunSize" 8;
connectAttr "skyShape.outEnv" "vantorSettings.Environment";

createNode polyPlane -n "plane";
	setAttr ".width" 200;
	setAttr ".height" 200;
createNode transform -n "floor";
createNode mesh -n "floorShape" -p "floor";
connectAttr "plane.output" "floorShape.inMesh";
createNode vantorDiffuseMaterial -n "sand";
	setAttr ".Diffuse" -type "vantorTextureData" "t" 18 "f" 0.4 0.37 0.32;
createNode shadingEngine -n "sandSG";
connectAttr "sand.outColor" "sandSG.surfaceShader";
connectAttr "floorShape.instObjGroups" "sandSG.dagSetMembers" -na;

// The subdivision surface: a ring of sixteen faces, refined four times.
createNode polyTorus -n "cage";
	setAttr ".radius" 2.1;
	setAttr ".sectionRadius" 1;
	setAttr ".subdivisionsAxis" 4;
	setAttr ".subdivisionsHeight" 4;
createNode polyToSubdiv -n "refine";
	setAttr ".refinementLevel" 4;
connectAttr "cage.output" "refine.inMesh";
createNode transform -n "ring";
	setAttr ".translate" -type "double3" 0 1.95 0;
	setAttr ".rotate" -type "double3" 90 25 0;
createNode subdiv -n "ringShape" -p "ring";
connectAttr "refine.outSubdiv" "ringShape.create";
createNode vantorGlossyMaterial -n "jade";
	setAttr ".Diffuse" -type "vantorTextureData" "t" 18 "f" 0.03 0.35 0.06;
createNode shadingEngine -n "jadeSG";
connectAttr "jade.outColor" "jadeSG.surfaceShader";
connectAttr "ringShape.instObjGroups" "jadeSG.dagSetMembers" -na;

// The pebble. Of five instances, about three are pale, one is red and one is blue.
createNode polySphere -n "sphere";
createNode transform -n "pebble";
	setAttr ".visibility" no;
	setAttr ".scale" -type "double3" 0.7 0.35 0.45;
createNode mesh -n "pebbleShape" -p "pebble";
connectAttr "sphere.output" "pebbleShape.inMesh";
createNode vantorDiffuseMaterial -n "chalk";
	setAttr ".Diffuse" -type "vantorTextureData" "t" 18 "f" 0.7 0.68 0.62;
	setAttr ".virtualMaterialType" 1;
	setAttr ".virtualMaterialWeight" 3;
createNode vantorGlossyMaterial -n "jasper";
	setAttr ".Diffuse" -type "vantorTextureData" "t" 18 "f" 0.5 0.06 0.03;
createNode vantorGlossyMaterial -n "lapis";
	setAttr ".Diffuse" -type "vantorTextureData" "t" 18 "f" 0.03 0.1 0.5;
connectAttr "chalk.virtualMaterial" "jasper.virtualMaterial";
connectAttr "chalk.virtualMaterial" "lapis.virtualMaterial";
createNode shadingEngine -n "chalkSG";
connectAttr "chalk.outColor" "chalkSG.surfaceShader";
connectAttr "pebbleShape.instObjGroups" "chalkSG.dagSetMembers" -na;

createNode transform -n "places";
createNode particle -n "placesShape" -p "places";
	addAttr -ln "rotationPP0" -dt "vectorArray";
	addAttr -ln "scalePP0" -dt "vectorArray";
	setAttr ".instanceData[0].instanceAttributeMapping" -type "stringArray" 4 "rotation" "rotationPP" "scale" "scalePP";
	setAttr ".position0" -type "vectorArray" 72
		2.74 0.16 0  -2.15 0.21 1.68  0.27 0.15 -2.57  1.91 0.14 2.12  -3.18 0.23 -0.48  2.79 0.16 -1.51
		-0.88 0.17 2.77  -1.58 0.22 -2.59  3.28 0.16 1.02  -3.28 0.22 1.15  1.53 0.22 -2.78  1.1 0.15 2.97
		-3.21 0.2 -1.58  3.67 0.14 -0.69  -2.19 0.17 2.64  -0.49 0.19 -3.24  2.97 0.16 2.13  -3.93 0.14 0.14
		2.81 0.22 -2.38  -0.18 0.23 3.4  -2.59 0.21 -2.64  4.05 0.22 0.46  -3.38 0.16 2  0.91 0.2 -3.45
		2.08 0.18 3.09  -4.03 0.17 -1.09  3.87 0.14 -1.52  -1.66 0.2 3.37  -1.46 0.19 -3.46  3.86 0.18 1.72
		-4.24 0.15 0.95  2.39 0.16 -3.16  0.75 0.23 3.73  -3.54 0.2 -2.33  4.49 0.15 -0.32  -3.08 0.21 2.83
		0.02 0.2 -3.88  3.09 0.23 2.89  -4.6 0.22 -0.36  3.7 0.16 -2.39  -0.84 0.2 3.91  -2.5 0.15 -3.38
		4.56 0.17 1.06  -4.23 0.14 1.85  1.66 0.14 -3.81  1.81 0.21 3.78  -4.37 0.14 -1.76  4.64 0.17 -1.22
		-2.47 0.22 3.58  -1.03 0.23 -4.08  4.02 0.21 2.43  -4.91 0.17 0.52  3.22 0.23 -3.22  0.18 0.15 4.25
		-3.53 0.2 -3.04  5.04 0.17 0.22  -3.91 0.17 2.74  0.7 0.15 -4.29  2.9 0.24 3.58  -5.01 0.15 -0.98
		4.49 0.18 -2.16  -1.6 0.15 4.19  -2.16 0.14 -4.02  4.81 0.2 1.73  -4.94 0.2 1.49  2.47 0.19 -3.95
		1.32 0.17 4.35  -4.45 0.15 -2.46  5.26 0.17 -0.75  -3.29 0.2 3.58  -0.42 0.19 -4.55  3.94 0.18 3.13;
	setAttr ".rotationPP0" -type "vectorArray" 72
		0 26 0  0 122 0  0 17 0  0 140 0  0 15 0  0 137 0  0 44 0  0 67 0  0 6 0  0 66 0  0 49 0  0 74 0
		0 95 0  0 155 0  0 99 0  0 45 0  0 71 0  0 140 0  0 1 0  0 146 0  0 79 0  0 130 0  0 108 0  0 110 0
		0 59 0  0 11 0  0 118 0  0 71 0  0 165 0  0 87 0  0 172 0  0 105 0  0 162 0  0 70 0  0 111 0  0 82 0
		0 50 0  0 25 0  0 58 0  0 149 0  0 60 0  0 45 0  0 6 0  0 178 0  0 73 0  0 83 0  0 73 0  0 39 0
		0 105 0  0 158 0  0 19 0  0 49 0  0 74 0  0 97 0  0 40 0  0 2 0  0 116 0  0 92 0  0 146 0  0 53 0
		0 53 0  0 15 0  0 43 0  0 38 0  0 139 0  0 63 0  0 9 0  0 135 0  0 104 0  0 51 0  0 61 0  0 125 0;
	setAttr ".scalePP0" -type "vectorArray" 72
		0.53 0.53 0.53  0.7 0.7 0.7  0.5 0.5 0.5  0.46 0.46 0.46  0.77 0.77 0.77  0.53 0.53 0.53
		0.58 0.58 0.58  0.74 0.74 0.74  0.53 0.53 0.53  0.74 0.74 0.74  0.73 0.73 0.73  0.51 0.51 0.51
		0.67 0.67 0.67  0.48 0.48 0.48  0.57 0.57 0.57  0.63 0.63 0.63  0.54 0.54 0.54  0.48 0.48 0.48
		0.74 0.74 0.74  0.77 0.77 0.77  0.7 0.7 0.7  0.75 0.75 0.75  0.52 0.52 0.52  0.66 0.66 0.66
		0.61 0.61 0.61  0.56 0.56 0.56  0.48 0.48 0.48  0.67 0.67 0.67  0.63 0.63 0.63  0.61 0.61 0.61
		0.5 0.5 0.5  0.52 0.52 0.52  0.77 0.77 0.77  0.67 0.67 0.67  0.51 0.51 0.51  0.71 0.71 0.71
		0.67 0.67 0.67  0.77 0.77 0.77  0.74 0.74 0.74  0.55 0.55 0.55  0.67 0.67 0.67  0.49 0.49 0.49
		0.55 0.55 0.55  0.46 0.46 0.46  0.48 0.48 0.48  0.71 0.71 0.71  0.46 0.46 0.46  0.56 0.56 0.56
		0.72 0.72 0.72  0.75 0.75 0.75  0.69 0.69 0.69  0.55 0.55 0.55  0.76 0.76 0.76  0.5 0.5 0.5
		0.66 0.66 0.66  0.57 0.57 0.57  0.58 0.58 0.58  0.51 0.51 0.51  0.8 0.8 0.8  0.48 0.48 0.48
		0.6 0.6 0.6  0.49 0.49 0.49  0.47 0.47 0.47  0.66 0.66 0.66  0.66 0.66 0.66  0.62 0.62 0.62
		0.56 0.56 0.56  0.49 0.49 0.49  0.55 0.55 0.55  0.68 0.68 0.68  0.62 0.62 0.62  0.6 0.6 0.6;
connectAttr ":time1.outTime" "placesShape.currentTime";
createNode instancer -n "pebbles";
connectAttr "placesShape.instanceData[0].instancePointData" "pebbles.inputPoints";
connectAttr "pebble.matrix" "pebbles.inputHierarchy[0]";

setAttr ":perspShape.renderable" no;
select -ne :defaultRenderGlobals;
	setAttr ".currentRenderer" -type "string" "VantorRender";
	setAttr ".imageFormat" 32;
select -ne :defaultResolution;
	setAttr ".width" 960;
	setAttr ".height" 400;
	setAttr ".deviceAspectRatio" 2.4;
